// The bonus game as a player reaches it, in the whole game on a set date with the local backend
// serving the month files and the levels: the last stage of a month, the month-complete popup,
// the bonus game played through to its result, the storage screen, and all of it still there
// after a restart; a pause during the countdown; the storage screen's ad gate refused.

#include <filesystem>
#include <fstream>
#include <thread>

#include <date/date.h>
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "app_driver.h"
#include "backend_server.h"
#include "content/content_fixture.h"
#include "content_catalogue.h"
#include "daily/bonus/bonus_storage.h"
#include "daily/bonus_game/bonus_game.h"
#include "daily/daily_popups.h"
#include "daily/data/daily_config.h"
#include "daily/data/daily_repositories.h"
#include "engine/assets/bundle.h"
#include "engine/io/temporary_folder.h"
#include "foundation/lifecycle/loading_screen.h"
#include "foundation/records/storage.h"
#include "game/board/base_image_container.h"
#include "game/level/level_popups.h"
#include "game/results/win_popups.h"
#include "game_settings.h"
#include "look/strings.h"
#include "meta/settings/cross_promo_popup.h"
#include "ui/views/popup_manager.h"
#include "ui/views/view_manager.h"

namespace hm {
namespace {

using namespace std::chrono_literals;
using testing::AppDriver;

constexpr int kYear = 2026;
constexpr unsigned kMonth = 6;  // June: 30 days

class BonusRouteTest : public ::testing::Test {
protected:
    BonusRouteTest() {
        nlohmann::ordered_json config = backend::DefaultRemoteConfig();
        // The explainers of the daily mode and of the quests are other screens' business.
        config["daily_challenge_tutor"] = false;
        config["daily_quests_tutor_index"] = 1000;
        _catalogue = std::make_unique<backend::ContentCatalogue>(config, 20);
        _server = std::make_unique<backend::BackendServer>(*_catalogue, _token, std::nullopt);
        _port = _server->Bind(0);
        _thread = std::thread([this] { _server->Run(); });
    }
    ~BonusRouteTest() override {
        _server->Stop();
        if (_thread.joinable()) _thread.join();
    }

    std::unique_ptr<AppDriver> Start(int width = 540, int height = 960) {
        EXPECT_TRUE(_port);
        auto settings =
            platform::Settings::Parse(backend::GameSettings(_server->BaseUrl(), _token).dump());
        EXPECT_TRUE(settings);
        auto date = date::sys_days{date::year{kYear} / kMonth / 30} + 12h;
        return std::make_unique<AppDriver>(data.Path(), *settings,
                                           AppDriver::Screen{width, height, date});
    }

    // Welcome, terms and consent on the first start, and the first level, which starts by
    // itself then, won: the daily tile shows from the second level on. Then the lobby.
    static void ToLobby(AppDriver& game) {
        ASSERT_TRUE(game.Until(
            [&] { return game.ActiveScene() == "Lobby" || game.Button("Accept") != nullptr; },
            30s));
        if (game.Button("Accept")) {
            game.Tap("Accept");
            ASSERT_TRUE(game.Until([&] { return game.Shown("ConsentForm") != nullptr; }));
            game.Tap("Button1");
            ImageContainer* board = nullptr;
            ASSERT_TRUE(game.Until(
                [&] {
                    board = game.App().Runtime().Scenes().FindObjectOfType<ImageContainer>();
                    return game.ActiveScene() == "Game" && board && board->PointsCount() > 0 &&
                           !PopupManager::TopPopup();
                },
                60s));
            game.Frames(60);
            ASSERT_TRUE(game.Until(
                [&] {
                    TapVisibleDifferences(game, *board);
                    return OpenPopup<LevelCompletePopup>() != nullptr;
                },
                60s));
            game.Tap("Home");
        }
        ASSERT_TRUE(game.Until(
            [&] {
                return game.ActiveScene() == "Lobby" && !PopupManager::TopPopup() &&
                       ButtonUnder(game, "Modes", "Play");
            },
            30s));
    }

    // Every day of the month done but the last, which has `lastDay` stages.
    static void Progress(AppDriver& game, int lastDay) {
        auto* days = Repository<daily::DailyDataRepository>(game);
        ASSERT_TRUE(days);
        for (int day = 1; day < 30; ++day) days->SetDailyLevelProgress(kYear, kMonth, day, 3);
        days->SetDailyLevelProgress(kYear, kMonth, 30, lastDay);
    }

    // The one store of its type, made now when nothing has asked for it yet.
    template <typename T>
    static T* Repository(AppDriver& game) {
        T* found = nullptr;
        game.App().Runtime().Tasks().Start(
            [](T** out) -> engine::Task<> { *out = co_await Storage::GetRepository<T>(); }(&found));
        EXPECT_TRUE(game.Until([&] { return found != nullptr; }));
        return found;
    }

    static UIButton* ButtonUnder(AppDriver& game, const std::string& parent,
                                 const std::string& name) {
        for (UIButton* button : game.App().Runtime().Scenes().FindObjectsOfType<UIButton>()) {
            if (button->GetNode().Name() != name || !button->IsActiveAndEnabled()) continue;
            for (engine::Node* up = button->GetNode().Parent(); up; up = up->Parent())
                if (up->Name() == parent) return button;
        }
        return nullptr;
    }
    static void TapButton(AppDriver& game, const std::string& parent, const std::string& name) {
        game.Frames(60);
        UIButton* button = ButtonUnder(game, parent, name);
        ASSERT_TRUE(button) << "no button " << parent << "/" << name << " is shown";
        game.TapAt(button->Transform().WorldRect().Center());
    }

    template <typename T>
    static T* OpenPopup() {
        auto top = PopupManager::TopPopup();
        auto* context = dynamic_cast<ViewManager::BaseContext*>(top.get());
        return context ? dynamic_cast<T*>(context->View) : nullptr;
    }

    static void ToCalendar(AppDriver& game) {
        TapButton(game, "Modes", "Play");
        ASSERT_TRUE(game.Until(
            [&] {
                return game.ActiveScene() == "Daily" && game.Button("Continue") &&
                       !PopupManager::TopPopup();
            },
            30s));
    }

    // Taps every hidden difference of the board that is on screen and inside its picture.
    static int TapVisibleDifferences(AppDriver& game, BaseImageContainer& board) {
        int tapped = 0;
        engine::Vec2 screen{static_cast<float>(game.Host().Screen().width),
                            static_cast<float>(game.Host().Screen().height)};
        std::vector<engine::Vec2> targets;
        for (const auto& ref : board.UpPoints) {
            Point* point = ref.Get();
            if (!point || !point->IsHidden()) continue;
            engine::Vec2 at = point->Transform().WorldRect().Center();
            // Clear of the screen's edges, where a finger still lands on the picture.
            if (at.x < 8 || at.x > screen.x - 8 || at.y < 8 || at.y > screen.y - 8) continue;
            if (!board.UpRect->IsScreenPosInViewport(at)) continue;
            targets.push_back(at);
        }
        for (engine::Vec2 at : targets) {
            game.TapAt(at);
            ++tapped;
        }
        return tapped;
    }

    static bool OverlayDown() {
        LoadingScreenClock* overlay = TransitionManager::ClockScreen();
        return !overlay || !overlay->GetNode().ActiveSelf();
    }

    static daily::BonusGameView* BonusView(AppDriver& game) {
        return game.App().Runtime().Scenes().FindObjectOfType<daily::BonusGameView>();
    }

    // The bonus game from its first frame to the result popup, finding what passes.
    static void PlayBonusGame(AppDriver& game) {
        ASSERT_TRUE(
            game.Until([&] { return game.ActiveScene() == "BonusGame" && BonusView(game); }, 60s));
        daily::BonusGameView* view = BonusView(game);
        ASSERT_TRUE(game.Until([&] { return view->Board()->PointsCount() > 0; }, 60s));
        EXPECT_EQ(view->Board()->PointsCount(), 15);
        ASSERT_TRUE(game.Until([&] { return view->Travel().IsActive(); }));
        EXPECT_EQ(view->Score(), 0);
        for (int frame = 0; frame < 80 * 30 && !OpenPopup<daily::BonusCompletePopup>(); ++frame) {
            if (BonusView(game)) TapVisibleDifferences(game, *view->Board());
            game.Frames(2);
        }
        ASSERT_TRUE(OpenPopup<daily::BonusCompletePopup>());
    }

    engine::TemporaryFolder data;

    void BrokenBonusIsDroppedAndRetried(const engine::Bytes& broken, int& bonusScreens);
    const backend::ContentCatalogue& Catalogue() const { return *_catalogue; }

private:
    std::unique_ptr<backend::ContentCatalogue> _catalogue;
    std::string _token = backend::MakeToken();
    std::unique_ptr<backend::BackendServer> _server;
    std::optional<int> _port;
    std::thread _thread;
};

TEST_F(BonusRouteTest, TheLastStageOfAMonthLeadsThroughTheBonusGameAndBothStayAfterARestart) {
    {
        auto game = Start();
        ToLobby(*game);
        Progress(*game, 2);
        // An earlier game of the month counted more (a level may hold more than fifteen): the
        // month keeps the latest score, not the best.
        Repository<daily::BonusStorageDataRepository>(*game)->SetBonusProgress(kYear, kMonth, 16);
        ToCalendar(*game);

        // The last day's last stage, on the real board.
        game->Tap("Continue");
        ASSERT_TRUE(game->Until([&] { return game->ActiveScene() == "Game"; }, 60s));
        ImageContainer* board = nullptr;
        ASSERT_TRUE(game->Until(
            [&] {
                board = game->App().Runtime().Scenes().FindObjectOfType<ImageContainer>();
                return board && board->PointsCount() > 0 && !PopupManager::TopPopup();
            },
            60s));
        game->Frames(60);
        ASSERT_TRUE(game->Until(
            [&] {
                TapVisibleDifferences(*game, *board);
                return OpenPopup<StageCompletePopup>() != nullptr;
            },
            60s));
        EXPECT_EQ(Repository<daily::DailyDataRepository>(*game)
                      ->GetDailyLevel(kYear, kMonth, 30)
                      .CompletedStages,
                  3);
        game->Tap("Continue");

        // The calendar, and over it the month-complete popup, whose bonus needs no ad.
        ASSERT_TRUE(
            game->Until([] { return OpenPopup<daily::MonthCompletePopup>() != nullptr; }, 30s));
        EXPECT_EQ(game->ActiveScene(), "Daily");
        game->Tap("Bonus");
        PlayBonusGame(*game);

        auto* result = OpenPopup<daily::BonusCompletePopup>();
        EXPECT_EQ(result->LastScore(), 15);
        EXPECT_TRUE(game->HasText("15/15"));
        EXPECT_EQ(Storage::Find<daily::BonusStorageDataRepository>()
                      ->GetBonusLevel(kYear, kMonth, true)
                      .MaxFoundDifferences,
                  15);

        // Continue: the calendar; its month icon opens the storage screen with the score.
        game->Tap("Continue");
        ASSERT_TRUE(game->Until(
            [&] {
                return game->ActiveScene() == "Daily" && !PopupManager::TopPopup() &&
                       game->Button("Logo");
            },
            30s));
        game->Tap("Logo");
        ASSERT_TRUE(game->Until([&] { return game->ActiveScene() == "Bonus"; }, 30s));
        ASSERT_TRUE(game->Until([&] { return game->HasText("15/15"); }));
    }

    auto again = Start();
    ToLobby(*again);
    EXPECT_EQ(Repository<daily::DailyDataRepository>(*again)
                  ->GetDailyLevel(kYear, kMonth, 30)
                  .CompletedStages,
              3);
    ToCalendar(*again);
    again->Tap("Logo");
    ASSERT_TRUE(again->Until([&] { return again->ActiveScene() == "Bonus"; }, 30s));
    ASSERT_TRUE(again->Until([&] { return again->HasText("15/15"); }));
    UIButton* june = ButtonUnder(*again, "Month6", "Play");
    EXPECT_TRUE(june) << "a complete month offers its bonus game";
}

TEST_F(BonusRouteTest, APauseDuringTheCountdownHoldsTheBoardUntilContinue) {
    auto game = Start();
    ToLobby(*game);
    Progress(*game, 3);
    ToCalendar(*game);
    EXPECT_TRUE(game->HasText(look::Strings::Get("texts_playbonus")));

    // Continue on a complete month asks for a rewarded ad first; the test ad pays after 5 s.
    game->Tap("Continue");
    ASSERT_TRUE(game->Until([&] { return game->Shown("TestAd") != nullptr; }, 30s));
    ASSERT_TRUE(
        game->Until([&] { return game->ActiveScene() == "BonusGame" && BonusView(*game); }, 60s));
    daily::BonusGameView* view = BonusView(*game);
    ASSERT_TRUE(game->Until([&] { return view->Board()->PointsCount() > 0; }, 60s));
    ASSERT_TRUE(game->Until([&] { return !game->Shown("TestAd") && OverlayDown(); }));

    // The countdown is on: the back key pauses.
    ASSERT_FALSE(view->Travel().IsActive());
    game->Back();
    ASSERT_TRUE(game->Until([] { return OpenPopup<PausePopup>() != nullptr; }));
    std::string timer = game->App()
                            .Runtime()
                            .Scenes()
                            .FindObjectOfType<daily::BonusGameView>()
                            ->_timerText->GetText();

    // The countdown runs out under the popup; the board waits, and so does the timer.
    game->Frames(6 * 60);
    EXPECT_TRUE(view->Travel().IsActive()) << "the travel exists";
    EXPECT_FALSE(view->Travel().IsPlaying()) << "but it has not set off";
    EXPECT_EQ(view->Progress(), 0);
    EXPECT_EQ(view->_timerText->GetText(), timer);
    EXPECT_TRUE(OpenPopup<PausePopup>());

    game->Tap("Continue");
    ASSERT_TRUE(game->Until([] { return !PopupManager::TopPopup(); }));
    game->Frames(2 * 60);
    EXPECT_TRUE(view->Travel().IsPlaying());
    EXPECT_GT(view->Progress(), 0);
    EXPECT_NE(view->_timerText->GetText(), timer);

    // The back key closes a pause popup without an answer, which leaves the game; the same press
    // opens no new pause.
    game->Back();
    ASSERT_TRUE(game->Until([] { return OpenPopup<PausePopup>() != nullptr; }));
    game->Frames(10);
    game->Back();
    ASSERT_TRUE(game->Until([&] { return game->ActiveScene() == "Lobby"; }, 30s));
    EXPECT_FALSE(OpenPopup<PausePopup>());
}

TEST_F(BonusRouteTest, RefusingTheStorageScreensAdKeepsThePlayerThere) {
    auto game = Start();
    ToLobby(*game);
    Progress(*game, 3);
    ToCalendar(*game);
    game->Tap("Logo");
    ASSERT_TRUE(game->Until([&] { return game->ActiveScene() == "Bonus"; }, 30s));

    TapButton(*game, "Month6", "Play");
    ASSERT_TRUE(game->Until([&] { return game->Button("Close") && game->Shown("TestAd"); }, 30s));
    game->TapNow("Close");  // before the ad has paid
    ASSERT_TRUE(game->Until([&] { return game->Shown("Dialog") != nullptr; }, 30s));
    EXPECT_TRUE(game->HasText(look::Strings::Get("error_NoAd")));
    game->Tap("Button0");

    game->Frames(120);
    EXPECT_EQ(game->ActiveScene(), "Bonus");
    EXPECT_EQ(std::count(game->scenesLoaded.begin(), game->scenesLoaded.end(), "BonusGame"), 0);
    EXPECT_FALSE(game->Shown("Dialog"));
    EXPECT_EQ(Storage::Find<daily::BonusStorageDataRepository>()
                  ->GetBonusLevel(kYear, kMonth, true)
                  .MaxFoundDifferences,
              0);
    // The screen takes taps again: its Home leads to the lobby.
    game->Tap("Home");
    ASSERT_TRUE(game->Until([&] { return game->ActiveScene() == "Lobby"; }, 30s));
}

// A cached bundle of June's bonus level that cannot be played: the connection popup, uncovered,
// with the bundle dropped; Try again plays the backend's bundle without a second ad.
void BonusRouteTest::BrokenBonusIsDroppedAndRetried(const engine::Bytes& broken,
                                                    int& bonusScreens) {
    auto game = Start();
    ToLobby(*game);
    Progress(*game, 3);
    std::filesystem::path cached =
        data.Path() / daily::Config::LocalBonusLevelsFolder() / "202606.corvane3d";
    std::filesystem::create_directories(cached.parent_path());
    std::ofstream(cached, std::ios::binary)
        .write(reinterpret_cast<const char*>(broken.data()),
               static_cast<std::streamsize>(broken.size()));

    ToCalendar(*game);
    game->Tap("Logo");
    ASSERT_TRUE(game->Until([&] { return game->ActiveScene() == "Bonus"; }, 30s));
    TapButton(*game, "Month6", "Play");
    ASSERT_TRUE(game->Until([] { return OpenPopup<ConnectionProblemPopup>() != nullptr; }, 60s));
    EXPECT_FALSE(std::filesystem::exists(cached)) << "dropped, so the retry fetches it anew";
    bonusScreens = static_cast<int>(
        std::count(game->scenesLoaded.begin(), game->scenesLoaded.end(), "BonusGame"));
    ASSERT_TRUE(game->Until([&] { return OverlayDown(); }));

    game->Tap("Try");
    bool adShown = false;
    ASSERT_TRUE(game->Until(
        [&] {
            adShown = adShown || game->Shown("TestAd") != nullptr;
            return BonusView(*game) && BonusView(*game)->Board()->PointsCount() == 15;
        },
        60s));
    EXPECT_FALSE(adShown);
}

TEST_F(BonusRouteTest, ABonusLevelWithoutItsDifferencesIsDroppedAndItsRetryNeedsNoAd) {
    std::string base = "assets/sprites/game/202606";
    int bonusScreens = -1;
    BrokenBonusIsDroppedAndRetried(
        engine::MakeZip({{base + "u.jpg", "up"}, {base + "d.jpg", "down"}}), bonusScreens);
    EXPECT_EQ(bonusScreens, 0);
}

TEST_F(BonusRouteTest, ABonusLevelWithoutItsFirstPictureIsDroppedAndItsRetryNeedsNoAd) {
    auto served = Catalogue().Find("Glimmora/BonusAndroid/202606.corvane3d");
    ASSERT_TRUE(served);
    auto bundle = engine::Bundle::Open(served->body);
    ASSERT_TRUE(bundle);
    std::vector<std::pair<std::string, std::string>> kept;
    for (const std::string& name : bundle->Names()) {
        if (name == "assets/sprites/game/202606u.jpg") continue;
        auto bytes = bundle->Read(name);
        ASSERT_TRUE(bytes);
        kept.emplace_back(name, std::string(engine::AsText(*bytes)));
    }
    ASSERT_EQ(kept.size() + 1, bundle->Names().size());
    int bonusScreens = -1;
    BrokenBonusIsDroppedAndRetried(engine::MakeZip(kept), bonusScreens);
}

}  // namespace
}  // namespace hm
