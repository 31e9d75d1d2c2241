/*
 * Follows remote parameters from the fixture's server through `DesktopRemoteConfig` into
 * `RemoteGameConfig::Data()` and the player's saved progress. A test picks the answer with
 * `Serve`, connects the service with `UseService` and then runs `LoadConfig`; without a load, the
 * defaults are what `Data()` gives. The cases cover text that does not parse, a failed fetch, a
 * late answer and values that stay fixed once saved. The last test is apart from this and checks
 * how page links are put together from settings and language.
 */
#include "content/remote_config/remote_game_config.h"

#include <gtest/gtest.h>

#include "content/content_fixture.h"
#include "platform/desktop/desktop_remote_config.h"

namespace hm {
namespace {

using namespace std::chrono_literals;

class RemoteGameConfigTest : public ContentTest {
protected:
    // The address must be in the settings before the service is built from them. Calling this
    // again makes a new service over the same data folder, which stands for a later run of the
    // game.
    void UseService() {
        auto& services = platform::Current();
        services.settings.remoteConfigUrl = server.Url("/config/remote_config.json");
        services.remoteConfig =
            std::make_shared<platform::DesktopRemoteConfig>(services.settings, data.Path());
    }
    // A `delay` holds the answer back.
    void Serve(const std::string& json, std::chrono::milliseconds delay = 0ms) {
        server.Answer("/config/remote_config.json",
                      {.body = json, .contentType = "application/json", .delay = delay});
    }
    void LoadConfig() {
        // `Load` yields no value, so it is awaited inside a task that returns one for `Run`.
        Run([]() -> engine::Task<bool> {
            co_await RemoteGameConfig::Load();
            co_return true;
        }());
        // The saved parameters are written beside the load.
        for (int i = 0; i < 3; ++i) runtime.Frame();
    }
};

TEST_F(RemoteGameConfigTest, DefaultsUntilAFetchHasBeenParsed) {
    // No service is set up and nothing is loaded, so these are the defaults of `ConfigData`.
    ConfigData data = RemoteGameConfig::Data();
    EXPECT_EQ(data.LevelsOrder, "order_harrowmere2.json");
    EXPECT_EQ(data.MainLevelTimer, 120);
    EXPECT_TRUE(data.IsPlayOffline);
    EXPECT_FLOAT_EQ(data.chestIntervalMultiplier, 1.08f);
    EXPECT_EQ(data.boosterSet, (std::vector<int>{1, 0, 1, 0, 1, 0, 1, 0, 0, 1}));
    EXPECT_EQ(data.coinSet, (std::vector<int>{2, 2, 2, 2, 2}));
    EXPECT_EQ(data.dailyQuestConfigName, "daily_quest_config1.json");
    std::string text = data.ToString();
    // Booleans are written as "True" with a capital, one parameter to a line under its section
    // heading.
    EXPECT_NE(text.find("IsPlayOffline True\n"), std::string::npos);
    EXPECT_NE(text.find("--Chest--\nbaseChestInterval 7\n"), std::string::npos);
    EXPECT_NE(text.find("boosterSet 1,0,1,0,1,0,1,0,0,1\n"), std::string::npos);
    EXPECT_NE(text.find("--Quests--\nisDailyQuestsEnabled True"), std::string::npos);
}

TEST_F(RemoteGameConfigTest, AFetchedValueOverridesItsDefaultAndBadTextKeepsIt) {
    UseService();
    // Each value tests one conversion. "maybe" is no boolean, so the default true stays; "20" in
    // quotes still becomes 20. In "1, 0,x,2" the x is dropped and the rest kept, giving 1, 0, 2.
    Serve(R"({"main_level_timer": 45, "is_play_offline": "maybe", "coins_hint": "20",
              "booster_set": "1, 0,x,2", "coin_set": "a,b", "chest_interval_multiplier": 1.5,
              "daily_ads_rewarded": true, "cohort_name": "b"})");
    std::string cohort;
    // Subscribed ahead of the load, since the cohort is reported while loading.
    engine::Subscription heard =
        RemoteGameConfig::CohortReported().Subscribe([&](const std::string& c) { cohort = c; });
    LoadConfig();
    ConfigData data = RemoteGameConfig::Data();
    EXPECT_EQ(data.MainLevelTimer, 45);
    EXPECT_TRUE(data.IsPlayOffline);
    EXPECT_EQ(data.coinsHint, 20);
    EXPECT_EQ(data.boosterSet, (std::vector<int>{1, 0, 2}));
    // A list without a single number ends up empty; it does not fall back to the default of five
    // twos.
    EXPECT_TRUE(data.coinSet.empty());
    EXPECT_FLOAT_EQ(data.chestIntervalMultiplier, 1.5f);
    EXPECT_TRUE(data.DailyAdsRewarded);
    // Not in the answer, so the default stays.
    EXPECT_EQ(data.coinsFreeze, 15);
    EXPECT_EQ(cohort, "b");
}

TEST_F(RemoteGameConfigTest, TheLastActivatedCopyServesWhenAFetchFails) {
    UseService();
    Serve(R"({"coins_start": 40})");
    LoadConfig();
    EXPECT_EQ(RemoteGameConfig::Data().coinsStart, 40);

    // A later run whose fetch fails reads what was activated before.
    RemoteGameConfig::SetData(ConfigData{});
    // The data in memory has just been reset, so the 40 below can come from nowhere but the copy
    // kept on disk.
    Serve("<html>maintenance</html>");
    UseService();
    LoadConfig();
    EXPECT_EQ(RemoteGameConfig::Data().coinsStart, 40);
}

TEST_F(RemoteGameConfigTest, AServiceThatDoesNotAnswerHoldsTheStartUpFiveSecondsAtMost) {
    UseService();
    // Twenty seconds is far beyond the bound, so the answer cannot arrive in time to end the wait.
    Serve(R"({"coins_start": 40})", 20s);
    bool loaded = false;
    // Started in the scope and not through `Run`, because the test has to move the clock itself
    // while the load is pending.
    scope.Start([](bool& loaded) -> engine::Task<> {
        co_await RemoteGameConfig::Load();
        loaded = true;
    }(loaded));
    // The time is taken once the request has reached the server, so the measured span is spent
    // waiting for the answer.
    ASSERT_TRUE(FramesUntil([&] { return !server.Received().empty(); }));
    double started = runtime.GetScheduler().UnscaledTime();
    // The game's clock runs ahead of the server's: only the bound can end the wait.
    for (int i = 0; i < 100 && !loaded; ++i) {
        // A hundred steps of 100 ms make ten seconds at most, twice the bound, so a load that
        // never gives up fails the test instead of hanging it.
        host.Advance(100ms);
        runtime.Frame();
    }
    EXPECT_TRUE(loaded);
    // One second above the bound leaves room for the frames around it.
    EXPECT_LE(runtime.GetScheduler().UnscaledTime() - started, 6.0);
    EXPECT_EQ(RemoteGameConfig::Data().coinsStart, 0);
}

TEST_F(RemoteGameConfigTest, TheOrderNameIsFixedOnceAndQuestsOnlyAtLevelOne) {
    UseService();
    Serve(R"({"levels_order": "order_b.json", "is_daily_quests_enabled": true})");
    // Past level one the quests flag in the answer is ignored, while the order name is still
    // taken.
    progress.currentLevel = 2;
    LoadConfig();
    EXPECT_EQ(progress.saved.levelOrder, "order_b.json");
    EXPECT_TRUE(progress.saved.isRestart);
    EXPECT_FALSE(progress.saved.isDailyQuestsEnabled);

    Serve(R"({"levels_order": "order_c.json", "is_daily_quests_enabled": true})");
    progress.currentLevel = 1;
    LoadConfig();
    // A name is already saved, so order_c is not taken over: the player keeps the order the game
    // began with.
    EXPECT_EQ(progress.saved.levelOrder, "order_b.json");
    EXPECT_TRUE(progress.saved.isDailyQuestsEnabled);

    // Still at level one, yet a later false does not switch the saved quests off again.
    Serve(R"({"is_daily_quests_enabled": false})");
    LoadConfig();
    EXPECT_TRUE(progress.saved.isDailyQuestsEnabled);
}

TEST_F(RemoteGameConfigTest, PagesFollowTheSystemLanguageAndStorePagesTheirSettings) {
    // The page name is appended directly, so the address has to end in a slash.
    platform::Current().settings.siteUrl = "https://example.org/site/";
    struct Case {
        const char* language;
        const char* terms;
        const char* privacy;
    };
    // Japanese uses the ending "jp" and not the language code "ja". German has no pages of its own
    // here and gets the plain ones.
    for (Case c : {Case{"ja", "terms_jp/", "privacy_jp/"}, Case{"ko", "terms_ko/", "privacy_ko/"},
                   Case{"de", "terms/", "privacy/"}}) {
        device->language = c.language;
        EXPECT_EQ(URIHelper::Terms(), std::string("https://example.org/site/") + c.terms);
        EXPECT_EQ(URIHelper::Privacy(), std::string("https://example.org/site/") + c.privacy);
    }
    // The store pages come from their own settings; the link this build opens is Android's.
    platform::Current().settings.storeUrl = "https://example.org/store/android";
    platform::Current().settings.iosStoreUrl = "https://example.org/store/ios";
    EXPECT_EQ(URIHelper::AppLink(), "https://example.org/store/android");
    EXPECT_EQ(URIHelper::iOSAppLink(), "https://example.org/store/ios");
}

}  // namespace
}  // namespace hm
