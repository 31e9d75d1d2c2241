// The daily flow played on a set date: a day's stages through the real level screen, with the
// board stood in for by one whose differences a test finds, and bundles in the real cache.

#include "daily/flow/daily_flow.h"

#include <filesystem>
#include <fstream>

#include "ads_analytics/ads/ad_settings.h"
#include "ads_analytics/ads/advertisement.h"
#include "content/content_fixture.h"
#include "daily/calendar/daily_bonus_promo_popup.h"
#include "daily/daily_fixture.h"
#include "daily/daily_popups.h"
#include "daily/data/daily_config.h"
#include "foundation/lifecycle/loading_screen.h"
#include "foundation/records/game_data_repository.h"
#include "foundation/records/storage.h"
#include "game/level/game_module.h"
#include "game/level/game_scene.h"
#include "game/level/level_board.h"
#include "game/level/level_fixture.h"
#include "game/results/win_popups.h"
#include "look/popup_layer.h"
#include "meta/meta_popups.h"
#include "meta/settings/cross_promo_popup.h"
#include "platform/platform_services.h"
#include "support/game/started_ads.h"
#include "support/platform/fake_ad_services.h"
#include "support/platform/fake_device.h"
#include "ui/native/native_ui_manager.h"
#include "ui/views/view_manager.h"

namespace hm::daily::testing {
namespace {

using hm::testing::TestBoard;

class DailyFlowTest : public DailyScreenTest {
protected:
    DailyFlowTest() {
        InstallGamePopupLayer({BuildStageCompletePopup, BuildConnectionProblemPopup,
                               BuildMonthCompletePopup, BuildDailyBonusPromoPopup});
        device = std::make_shared<platform::FakeDevice>();
        platform::Current().device = device;
        RegisterDailyScene(runtime.Scenes());
        RegisterBonusStorageScene(runtime.Scenes());
        runtime.Scenes().Register(kGameSceneName,
                                  [](engine::Scene& scene) { BuildGameScene(scene); });
        UseLevelBoardMaker([this](ViewRoot&) {
            auto made = std::make_unique<TestBoard>(3);
            made->failLoad = boardFails;
            board = made.get();
            return std::unique_ptr<ILevelBoard>(std::move(made));
        });
        SetRemote([](ConfigData& config) { config.DailyChallengeTutor = false; });
        app.Frames(2);
    }
    ~DailyFlowTest() override {
        if (manager) manager->StopAll();
        app.Frames(2);
        UseLevelBoardMaker({});
    }

    // June 2026 with three stages on every day; ids "d{day}s{stage}".
    void WriteMonth(int days = 30) {
        std::string json =
            R"({"bonus_level":{"bonus_level_id":202606,"bonus_level_logo":""},"challenges":[)";
        for (int day = 1; day <= days; ++day) {
            json += fmt::format(
                R"({{"id":{0},"date":"2026-06-{0:02}","levels":[{{"challenge_level_1":"d{0}s1"}},{{"challenge_level_2":"d{0}s2"}},{{"challenge_level_3":"d{0}s3"}}]}}{1})",
                day, day < days ? "," : "");
        }
        json += "]}";
        app.WriteData(Config::LocalJsonFolder() + "/" + MonthFileName(2026, 6), json);
    }
    void WriteStage(const std::string& id, bool withPoints = true) {
        std::string base = "assets/sprites/game/" + id;
        std::vector<std::pair<std::string, std::string>> assets{{base + "u.jpg", "up"},
                                                                {base + "d.jpg", "down"}};
        if (withPoints) assets.emplace_back(base + ".json", R"({"points": [{"id": 1}]})");
        engine::Bytes zip = engine::MakeZip(assets);
        app.WriteData(StagePath(id), std::string(zip.begin(), zip.end()));
    }
    std::string StagePath(const std::string& id) const {
        return Config::LocalLevelsFolder() + "/" + id + ".corvane3d";
    }

    void StartFlow() {
        manager = FlowManager::Create();
        RegisterDailyFlow(*manager, [this](FlowManager&) { ++mainFlowOpened; });
        manager->Run<DailyFlow>();
        // The flow's records are read on workers: each frame lets them finish first, so a busy
        // machine cannot run the wait out of frames.
        ASSERT_TRUE(app.WaitUntil([this] {
            app.App().GetScheduler().DrainWorkers();
            return Flow() && Flow()->Calendar();
        }));
        app.Frames(2);
    }
    DailyFlow* Flow() const { return manager ? manager->Cached<DailyFlow>().get() : nullptr; }
    DailyDataRepository& Store() const { return *Storage::Find<DailyDataRepository>(); }
    int CompletedOn(int day) const { return Store().GetDailyLevel(2026, 6, day).CompletedStages; }
    int CompletedToday() const { return CompletedOn(15); }

    template <typename T>
    T* OpenPopup() const {
        auto top = PopupManager::TopPopup();
        auto* context = dynamic_cast<ViewManager::BaseContext*>(top.get());
        return context ? dynamic_cast<T*>(context->View) : nullptr;
    }
    bool OnStage() const {
        return dynamic_cast<GameContext*>(Flow()->ScreenRunner().Current().get()) != nullptr;
    }
    // The stage of the test's current board is the screen shown, and the flow follows it.
    bool PlayingBoard() const {
        auto* stage = dynamic_cast<GameContext*>(Flow()->ScreenRunner().Current().get());
        return board && stage && stage->Controller() && stage->Controller()->Board() == board &&
               !OpenPopup<StageCompletePopup>();
    }
    // Presses continue on the calendar and waits for the stage's board.
    void PlayFromCalendar() {
        board = nullptr;
        Flow()->Calendar()->LevelClicked.Raise();
        ASSERT_TRUE(app.WaitUntil([this] { return PlayingBoard(); }));
        app.Frames(2);
    }
    // Wins the stage of the day selected in the calendar.
    void WinStage() {
        int day = Store().DailyLevelSelected().Day;
        int before = CompletedOn(day);
        board->FindAll();
        board->EndWinAnimation();
        ASSERT_TRUE(app.WaitUntil([this, day, before] {
            return (CompletedOn(day) > before || before == 3) &&
                   OpenPopup<StageCompletePopup>() != nullptr;
        }));
        app.Frames(2);
    }
    void Continue() {
        ASSERT_TRUE(app.WaitUntil([this] { return OpenPopup<StageCompletePopup>() != nullptr; }));
        app.Frames(2);
        auto* popup = OpenPopup<StageCompletePopup>();
        ASSERT_TRUE(popup);
        board = nullptr;
        TapOn(popup->continueButton->GetNode());
    }

    // Taps as a player can: once the overlay has gone and a popup has come in (its opening
    // takes no tap).
    void TapWhenSettled(engine::Node& button) {
        ASSERT_TRUE(app.WaitUntil([this] { return OverlayDown(); }));
        app.Frames(30);
        TapOn(button);
    }
    // Taps a day of June 2026 in the grid.
    void TapDay(int day) {
        DailyLevel level(date::local_days{date::year{2026} / 6 / static_cast<unsigned>(day)}, 0);
        DayView* cell = Flow()->Calendar()->GetDayView(level);
        ASSERT_TRUE(cell);
        TapWhenSettled(cell->GetNode());
        ASSERT_EQ(Store().DailyLevelSelected().Day, day);
    }
    // The ad service has started and has no rewarded ad to show. Before it starts every ad
    // answers at once as watched. The fakes outlive the application, whose ads still talk to
    // them while it ends.
    LoadingScreenClock& Overlay() const { return *TransitionManager::ClockScreen(); }
    bool OverlayDown() const { return !Overlay().GetNode().ActiveSelf(); }

    std::shared_ptr<platform::FakeDevice> device;
    std::shared_ptr<FlowManager> manager;
    TestBoard* board = nullptr;
    bool boardFails = false;  // the board cannot open the stage's pictures
    int mainFlowOpened = 0;
};

TEST_F(DailyFlowTest, ADaysThreeStagesPlayInTurnAndTheThirdReturnsToTheCalendar) {
    WriteMonth();
    for (int stage = 1; stage <= 3; ++stage) WriteStage(fmt::format("d15s{}", stage));
    ASSERT_NO_FATAL_FAILURE(StartFlow());

    PlayFromCalendar();
    EXPECT_EQ(Flow()->LevelPath(), "d15s1");
    for (int stage = 1; stage <= 3; ++stage) {
        SCOPED_TRACE(stage);
        EXPECT_EQ(Flow()->LevelPath(), fmt::format("d15s{}", stage));
        WinStage();
        EXPECT_EQ(CompletedToday(), stage);
        // A won stage's bundle leaves the cache at once.
        EXPECT_FALSE(app.HasData(StagePath(fmt::format("d15s{}", stage))));
        EXPECT_EQ(analytics->Count("DailyChallengeCompleted"), stage == 3 ? 1 : 0);
        Continue();
        if (stage < 3)
            ASSERT_TRUE(app.WaitUntil([this, stage] {
                return PlayingBoard() && Flow()->LevelPath() == fmt::format("d15s{}", stage + 1);
            }));
    }
    ASSERT_TRUE(app.WaitUntil([this] { return !OnStage() && Flow()->Calendar(); }));
    EXPECT_EQ(analytics->Count("DailyChallengeStarted"), 3);
    EXPECT_EQ(analytics->Count("First_DailyChallenge_Opened"), 1);
    EXPECT_EQ(analytics->Count("First_DailyChallenge_Completed"), 1);
    EXPECT_EQ(mainFlowOpened, 0);

    // A complete day, chosen again, plays its third stage again and keeps three.
    WriteStage("d15s3");
    ASSERT_TRUE(app.WaitUntil([] { return !PopupManager::TopPopup(); }));
    app.Frames(3);
    // The calendar chose the first day still open; the player picks today again.
    Store().SetDailyLevelSelected(DailyLevel(date::local_days{date::year{2026} / 6 / 15}, 0));
    EXPECT_EQ(Store().DailyLevelSelected().Day, 15);
    PlayFromCalendar();
    EXPECT_EQ(Flow()->LevelPath(), "d15s3");
    WinStage();
    EXPECT_EQ(CompletedToday(), 3);
    EXPECT_EQ(analytics->Count("DailyChallengeCompleted"), 2);
    EXPECT_EQ(analytics->Count("First_DailyChallenge_Completed"), 1);
}

TEST_F(DailyFlowTest, AStageThatCannotBeHadOrPlayedEndsInTheConnectionPopup) {
    WriteMonth();
    WriteStage("d15s1", /*withPoints=*/false);
    ASSERT_NO_FATAL_FAILURE(StartFlow());

    Flow()->Calendar()->LevelClicked.Raise();
    ASSERT_TRUE(app.WaitUntil([this] { return OpenPopup<ConnectionProblemPopup>() != nullptr; }));
    EXPECT_FALSE(OnStage());
    // The broken bundle is dropped, so a retry fetches it anew.
    EXPECT_FALSE(app.HasData(StagePath("d15s1")));
    EXPECT_FALSE(Flow()->HasBundle());

    // Try again with a good bundle now in place plays the stage.
    WriteStage("d15s1");
    board = nullptr;
    TapWhenSettled(OpenPopup<ConnectionProblemPopup>()->_tryButton->GetNode());
    ASSERT_TRUE(app.WaitUntil([this] { return PlayingBoard(); }));

    // No bundle at all (nothing cached, nothing served): the popup, and home leaves the mode.
    WinStage();
    Continue();
    ASSERT_TRUE(app.WaitUntil([this] { return OpenPopup<ConnectionProblemPopup>() != nullptr; }));
    PopupManager::CloseLast();
    ASSERT_TRUE(app.WaitUntil([this] { return mainFlowOpened == 1; }));
}

// A stage whose pictures the level screen cannot open: its failed start leaves the player at an
// uncovered connection popup whose Try again plays the stage once it can be had.
TEST_F(DailyFlowTest, AStageTheLevelScreenCannotStartOffersTryAgainUncovered) {
    WriteMonth();
    WriteStage("d15s1");
    StartFlow();
    boardFails = true;
    Flow()->Calendar()->LevelClicked.Raise();
    ASSERT_TRUE(app.WaitUntil([this] { return OpenPopup<ConnectionProblemPopup>() != nullptr; }));
    EXPECT_FALSE(OnStage());
    EXPECT_FALSE(app.HasData(StagePath("d15s1"))) << "kept, the next try would fail the same way";
    ASSERT_TRUE(app.WaitUntil([this] { return OverlayDown(); }));

    boardFails = false;
    WriteStage("d15s1");
    board = nullptr;
    TapWhenSettled(OpenPopup<ConnectionProblemPopup>()->_tryButton->GetNode());
    ASSERT_TRUE(app.WaitUntil([this] { return PlayingBoard(); }));
    EXPECT_EQ(Flow()->LevelPath(), "d15s1");
    EXPECT_EQ(mainFlowOpened, 0);
}

TEST_F(DailyFlowTest, ContinueIntoAnOfflineGateLeavesTheConnectionPopupUncovered) {
    WriteMonth();
    WriteStage("d15s1");
    ASSERT_NO_FATAL_FAILURE(StartFlow());
    PlayFromCalendar();
    WinStage();

    SetRemote([](ConfigData& config) { config.IsPlayOffline = false; });
    device->reachable = false;
    Continue();  // the popup puts the overlay up before it answers
    ASSERT_TRUE(app.WaitUntil(
        [this] { return OpenPopup<ConnectionProblemPopup>() != nullptr && OverlayDown(); }));
    app.Frames(30);
    EXPECT_TRUE(OverlayDown());

    // It takes taps: home hands back to the main flow.
    TapOn(OpenPopup<ConnectionProblemPopup>()->_tryButton->GetNode());
    ASSERT_TRUE(app.WaitUntil([this] { return OpenPopup<ConnectionProblemPopup>() != nullptr; }));
    device->reachable = true;
    board = nullptr;
    TapOn(OpenPopup<ConnectionProblemPopup>()->_tryButton->GetNode());
    WriteStage("d15s2");
    ASSERT_TRUE(app.WaitUntil([this] { return PlayingBoard(); }));
    EXPECT_EQ(Flow()->LevelPath(), "d15s2");
    ASSERT_TRUE(app.WaitUntil([this] { return OverlayDown(); }));
}

TEST_F(DailyFlowTest, TheBackKeyClosesACalendarPopupFirstAndThenLeaves) {
    WriteMonth();
    ASSERT_NO_FATAL_FAILURE(StartFlow());
    Flow()->Calendar()->InfoClicked.Raise();
    ASSERT_TRUE(app.WaitUntil([this] { return OpenPopup<DailyBonusPromoPopup>() != nullptr; }));
    EXPECT_EQ(analytics->Count("daily_tutor_shown"), 1);
    ASSERT_TRUE(app.WaitUntil([] { return !PopupManager::BackKeyBlocked(); }));

    app.Back();
    ASSERT_TRUE(app.WaitUntil([] { return !PopupManager::TopPopup(); }));
    app.Frames(5);
    EXPECT_EQ(mainFlowOpened, 0);  // that press closed the popup and nothing more

    app.Back();
    ASSERT_TRUE(app.WaitUntil([this] { return mainFlowOpened == 1; }));
}

TEST_F(DailyFlowTest, TheStorageScreensHomeAndTheBackKeyBothLeaveForTheMainFlow) {
    WriteMonth();
    ASSERT_NO_FATAL_FAILURE(StartFlow());
    auto storage = [this] {
        return dynamic_cast<BonusStorageContext*>(Flow()->ScreenRunner().Current().get());
    };
    Flow()->Calendar()->BonusStorageClicked.Raise();
    ASSERT_TRUE(app.WaitUntil([&] { return storage() && storage()->Controller(); }));
    EXPECT_EQ(Flow()->Calendar(), nullptr);
    storage()->Controller()->HomeClicked.Raise();
    EXPECT_EQ(mainFlowOpened, 1);

    ASSERT_TRUE(app.WaitUntil([this] { return OverlayDown(); }));
    ASSERT_FALSE(PopupManager::TopPopup());
    ASSERT_FALSE(PopupManager::BackKeyBlocked());
    app.Back();
    ASSERT_TRUE(app.WaitUntil([this] { return mainFlowOpened == 2; }));
}

TEST_F(DailyFlowTest, APastDayWithRewardedStagesPlaysOnlyForAWatchedAd) {
    SetRemote([](ConfigData& config) { config.DailyAdsRewarded = true; });
    int dialogs = 0;
    NativeUIManager::Init(std::make_shared<hm::testing::DialogCounter>(dialogs));
    WriteMonth();
    WriteStage("d10s1");
    WriteStage("d10s2");
    ASSERT_NO_FATAL_FAILURE(StartFlow());
    TapDay(10);
    EXPECT_TRUE(Flow()->Calendar()->View()->AdIconShown());

    // The ads have not started: the rewarded ad answers as watched and the stage plays.
    PlayFromCalendar();
    EXPECT_EQ(Flow()->LevelPath(), "d10s1");
    WinStage();
    EXPECT_EQ(CompletedOn(10), 1);
    EXPECT_TRUE(OpenPopup<StageCompletePopup>()->continueButtonAdIcon->ActiveSelf());

    // Now no rewarded ad can be had: Continue puts the overlay up, the refusal takes the player
    // to the calendar with the overlay down, and nothing is stored.
    StartAdsWithoutRewardedAd(app);
    Continue();
    ASSERT_TRUE(app.WaitUntil([&] { return dialogs == 1; }));
    ASSERT_TRUE(
        app.WaitUntil([this] { return !OnStage() && Flow()->Calendar() && OverlayDown(); }));
    app.Frames(30);
    EXPECT_TRUE(OverlayDown());
    EXPECT_EQ(CompletedOn(10), 1);
    EXPECT_EQ(Flow()->LevelPath(), "d10s1");

    // The calendar has chosen the latest day still open, today; back on the past day, its
    // continue meets the same refusal and the calendar stays as it is.
    TapDay(10);
    TapWhenSettled(Flow()->Calendar()->View()->continueButton->GetNode());
    ASSERT_TRUE(app.WaitUntil([&] { return dialogs == 2; }));
    app.Frames(10);
    EXPECT_FALSE(OnStage());
    EXPECT_TRUE(OverlayDown());
    EXPECT_FALSE(PopupManager::TopPopup());
    EXPECT_EQ(mainFlowOpened, 0);

    // Today never asks for an ad.
    WriteStage("d15s1");
    TapDay(15);
    EXPECT_FALSE(Flow()->Calendar()->View()->AdIconShown());
    PlayFromCalendar();
    EXPECT_EQ(Flow()->LevelPath(), "d15s1");
    EXPECT_EQ(dialogs, 2);
}

TEST_F(DailyFlowTest, AMissingOrShortMonthFileEndsInTheConnectionPopupUntilTheMonthIsThere) {
    device->reachable = false;  // the cached copy is all there is; offline play is on
    WriteStage("d15s1");
    ASSERT_NO_FATAL_FAILURE(StartFlow());
    auto popupShown = [this] { return OpenPopup<ConnectionProblemPopup>() != nullptr; };
    auto tryAgain = [this] { TapOn(OpenPopup<ConnectionProblemPopup>()->_tryButton->GetNode()); };

    // No month file at all.
    Flow()->Calendar()->LevelClicked.Raise();
    ASSERT_TRUE(app.WaitUntil(popupShown));
    ASSERT_TRUE(app.WaitUntil([this] { return OverlayDown(); }));
    EXPECT_FALSE(OnStage());
    EXPECT_EQ(Flow()->LevelPath(), "");

    // A month file that ends before today.
    WriteMonth(10);
    tryAgain();
    ASSERT_TRUE(app.WaitUntil(popupShown));
    ASSERT_TRUE(app.WaitUntil([this] { return OverlayDown(); }));
    EXPECT_FALSE(OnStage());

    // A file that is not a month file.
    app.WriteData(Config::LocalJsonFolder() + "/" + MonthFileName(2026, 6), R"({"challenges": 7})");
    tryAgain();
    ASSERT_TRUE(app.WaitUntil(popupShown));
    EXPECT_FALSE(OnStage());

    // The whole month: the retry plays today's first stage.
    WriteMonth();
    board = nullptr;
    tryAgain();
    ASSERT_TRUE(app.WaitUntil([this] { return PlayingBoard(); }));
    EXPECT_EQ(Flow()->LevelPath(), "d15s1");
    ASSERT_TRUE(app.WaitUntil([this] { return OverlayDown(); }));
    EXPECT_EQ(mainFlowOpened, 0);
}

}  // namespace
}  // namespace hm::daily::testing
