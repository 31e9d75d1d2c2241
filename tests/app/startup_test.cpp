// The start of the game as a player meets it: the welcome, the terms accepted, the consent
// form, then "Splash" and "Loading" into the game; without the internet the no-internet window
// holds the player until the backend answers; a returning player goes straight through.

#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "app_driver.h"
#include "content/download/content_loader_service.h"
#include "engine/io/temporary_folder.h"
#include "engine/ui/canvas_group.h"
#include "foundation/container/scene_context.h"
#include "foundation/records/player_global_settings.h"
#include "look/strings.h"
#include "platform/desktop/desktop_analytics.h"
#include "services/consent/consent_popups.h"
#include "services/reachability/network_reachability_service.h"
#include "support/engine/net/test_server.h"
#include "ui/views/popup_manager.h"

namespace hm {
namespace {

using testing::AppDriver;

// A file that cannot be opened reads as an empty text, not as an error. A check that a word is
// absent therefore means something only beside one that finds a word in the same text.
std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class StartupTest : public ::testing::Test {
protected:
    StartupTest() { backend.Answer("/probe", {.body = "ok"}); }

    platform::Settings Online() {
        platform::Settings settings;
        settings.probeUrl = backend.Url("/probe");
        return settings;
    }
    platform::Settings Offline() {
        platform::Settings settings;
        settings.probeUrl = "http://127.0.0.1:" + std::to_string(deadPort.Port()) + "/probe";
        return settings;
    }

    // Welcome, accept, and the consent form answered.
    void FirstStart(AppDriver& game, bool agree) {
        // An ASSERT in a helper leaves only the helper, so a failure here marks the test failed
        // while the caller runs on. The helper returns right after the tap on the form; callers
        // wait for the scene or board they need.
        ASSERT_TRUE(game.Until([&] { return game.Button("Accept") != nullptr; }));
        game.Tap("Accept");
        ASSERT_TRUE(game.Until([&] { return game.Shown("ConsentForm") != nullptr; }));
        game.Tap(agree ? "Button1" : "Button0");
    }

    engine::TestServer backend;
    engine::RefusingPort deadPort;
    // Two drivers given this folder in one test share what the first one saved, which is how a
    // second start finds a returning player.
    engine::TemporaryFolder data;
};

TEST_F(StartupTest, FirstStartWalksFromTheWelcomeThroughConsentIntoTheGame) {
    AppDriver game(data.Path(), Online());
    ASSERT_TRUE(game.Until([&] { return game.Button("Accept") != nullptr; }));
    EXPECT_EQ(game.ActiveScene(), "GDPR");
    EXPECT_TRUE(game.HasText(look::Strings::Get("welcome_title")));
    EXPECT_FALSE(PlayerGlobalSettings::IsGDPRAccepted().Value());

    game.Tap("Accept");
    ASSERT_TRUE(game.Until([&] { return game.Shown("ConsentForm") != nullptr; }));
    EXPECT_TRUE(PlayerGlobalSettings::IsGDPRAccepted().Value());
    EXPECT_EQ(game.ActiveScene(), "GDPR") << "the game waits for the answer";
    EXPECT_TRUE(game.HasText(look::Strings::Get("consent_message")));

    game.Tap("Button1");
    ASSERT_TRUE(game.Until([&] { return game.ActiveScene() == "Lobby"; }));
    // Comparing the whole list also rules out a scene loaded twice or an extra one in between,
    // which waiting for "Lobby" alone would not notice.
    EXPECT_EQ(game.scenesLoaded, (std::vector<std::string>{"GDPR", "Splash", "Loading", "Lobby"}));
    EXPECT_EQ(game.Shown("ConsentForm"), nullptr);
    EXPECT_NE(game.Shown("ProjectContext"), nullptr) << "the first scene's services live on";
    IContainer& container = ProjectContext::Instance()->Container();
    EXPECT_NE(container.GetInstance<ContentLoaderService>(), nullptr);
    EXPECT_NE(container.GetInstance<SimpleDownloader::WebSpacesService>(), nullptr);

    game.App().AnalyticsFile().Flush();
    std::string events = ReadAll(data.Path() / "Analytics.jsonl");
    EXPECT_NE(events.find("\"AppStart\""), std::string::npos);
    EXPECT_NE(events.find("\"cohort_name\""), std::string::npos)
        << "the remote configuration's parse reports the cohort";
    EXPECT_EQ(events.find("WelcomeScreenOpen"), std::string::npos)
        << "events before the analytics start reach no service";
}

// No flow opens the three consent popups, but the game's popup service holds them like any
// other: each opens over the running game and answers through its own buttons.
TEST_F(StartupTest, TheConsentPopupsNoFlowOpensOpenOverTheGame) {
    AppDriver game(data.Path(), Online());
    FirstStart(game, true);
    ASSERT_TRUE(
        game.Until([&] { return game.PlayingBoard() != nullptr; }, std::chrono::seconds(60)));
    game.Frames(240);  // the level's opening is over
    engine::TaskScope scope;
    std::optional<bool> saved;
    // The lambda is a temporary, while its coroutine waits on over many frames. The variable to
    // fill is therefore passed as a parameter, which the coroutine frame keeps; a captured
    // reference would be reached through a lambda already gone.
    scope.Start([](std::optional<bool>& answer) -> engine::Task<> {
        auto popup =
            PopupManager::OpenWithResult<AdvertisingPreferencesPopup, AdvertisingPreferencesData,
                                         bool>({.isAllow = true});
        // A popup that could not be opened answers false, which cannot pass for the true expected
        // below.
        answer = popup ? co_await popup->WaitForResult() : false;
    }(saved));
    ASSERT_TRUE(game.Until([&] { return game.Shown("AdvertisingPreferencesPopup") != nullptr; }));
    game.Tap("Save");
    ASSERT_TRUE(game.Until([&] { return saved.has_value(); }));
    EXPECT_TRUE(*saved);

    std::optional<PersonalizeResult> personalised;
    scope.Start([](std::optional<PersonalizeResult>& answer) -> engine::Task<> {
        auto popup = PopupManager::OpenWithResult<PersonalizePopup, PersonalizeResult>();
        answer = popup ? co_await popup->WaitForResult() : PersonalizeResult::Default;
    }(personalised));
    ASSERT_TRUE(game.Until([&] { return game.Shown("PersonalizePopup") != nullptr; }));
    game.Tap("Accept");
    ASSERT_TRUE(game.Until([&] { return personalised.has_value(); }));
    EXPECT_EQ(*personalised, PersonalizeResult::Accept);

    PopupManager::Open<WelcomeTermsPopup>();
    ASSERT_TRUE(game.Until([&] { return game.Shown("WelcomeTermsPopup") != nullptr; }));
    game.Tap("Accept");
    EXPECT_TRUE(game.Until([&] { return game.Shown("WelcomeTermsPopup") == nullptr; }));
    game.App().AnalyticsFile().Flush();
    EXPECT_NE(ReadAll(data.Path() / "Analytics.jsonl").find("\"WelcomeScreenAccept\""),
              std::string::npos);
}

TEST_F(StartupTest, WithoutTheInternetTheWindowHoldsThePlayerUntilTheBackendAnswers) {
    AppDriver game(data.Path(), Offline());
    ASSERT_TRUE(game.Until([&] { return game.Button("Accept") != nullptr; }));
    game.Tap("Accept");
    ASSERT_TRUE(game.Until([&] { return game.Button("TryAgain") != nullptr; }));
    // An absent window counts as alpha 0, the same as one faded out, so the waits need not care
    // which way it is hidden.
    auto windowAlpha = [&] {
        engine::Node* window = game.Shown("NoInternetConnectionPopup");
        return window ? window->GetComponent<engine::CanvasGroup>()->Alpha() : 0.f;
    };
    game.Tap("TryAgain");
    // The fade-out has to be seen first. The window was still up when the button was pressed, so
    // waiting only for an alpha above 0.99 could succeed at once, without the window having gone
    // and come back.
    ASSERT_TRUE(game.Until([&] { return windowAlpha() < 0.05f; })) << "it hides";
    ASSERT_TRUE(game.Until([&] { return windowAlpha() > 0.99f; }))
        << "still no internet: the window comes back";
    EXPECT_EQ(game.Shown("ConsentForm"), nullptr);

    // The backend comes up: the next probe reaches it, and try again lets the player through.
    NetworkReachabilityService::UseProbeAddresses({.defaultSite = backend.Url("/probe")});
    // The game was started with the refusing port, so a first request at the backend shows that
    // the new address is in use.
    ASSERT_TRUE(game.Until([&] { return !backend.Received().empty(); }));
    // A probe received is not yet a result the window acts on, so a single press might come too
    // early and bring the window back. The condition presses again whenever the window is fully
    // shown and stops once the form appears.
    ASSERT_TRUE(game.Until([&] {
        if (windowAlpha() > 0.99f) game.TapNow("TryAgain");
        return game.Shown("ConsentForm") != nullptr;
    }));
    game.Tap("Button0");
    EXPECT_TRUE(game.Until([&] { return game.ActiveScene() == "Lobby"; }))
        << "declining consent does not stop the game";
}

TEST_F(StartupTest, AReturningPlayerGoesStraightThroughEvenOffline) {
    {
        // The block ends the first game before the second opens the same folder, and waiting for
        // "Lobby" lets the first start run to its end.
        AppDriver first(data.Path(), Online());
        FirstStart(first, true);
        ASSERT_TRUE(first.Until([&] { return first.ActiveScene() == "Lobby"; }));
    }
    AppDriver again(data.Path(), Offline());
    // Remembers a window seen at any check along the way, since looking only at the end would miss
    // one that had already closed. It is updated before the scene is tested, so the last pass
    // counts too.
    bool asked = false;
    ASSERT_TRUE(again.Until([&] {
        asked = asked || again.Shown("WelcomeScreen") || again.Shown("ConsentForm") ||
                again.Shown("NoInternetConnectionPopup");
        return again.ActiveScene() == "Lobby";
    }));
    EXPECT_FALSE(asked) << "the terms and consent were answered on the first start";
}

}  // namespace
}  // namespace hm
