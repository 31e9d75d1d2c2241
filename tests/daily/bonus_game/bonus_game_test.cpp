// The bonus game's own rules, on its real scene and board: finds count as their sparks land
// and may pass fifteen, a miss costs nothing, a found difference is no longer a target, only
// the board's travel ends the game, and once the timer shows zero nothing pauses it.

#include "daily/bonus_game/bonus_game.h"

#include "daily/daily_fixture.h"
#include "game/board/board_fixture.h"
#include "game/level/level_popups.h"
#include "look/popup_layer.h"
#include "ui/views/view_manager.h"

namespace hm::daily::testing {
namespace {

using engine::SilentWave;
using hm::testing::PlainPicture;
using hm::testing::PointsFile;

// `count` differences spread over the picture, in columns from left to right.
std::vector<PointData> Spread(int count) {
    std::vector<PointData> points;
    points.reserve(count);
    // Ids start at 1 and x runs from 1.5 to 16.5: with 16 points the step is 15 / 15 = 1, giving
    // 1.5, 2.5 and so on. y cycles through 2, 4.3, 6.6 and 8.9, so neighbours do not sit at one
    // height. The `max` keeps a single point from dividing by zero.
    for (int i = 0; i < count; ++i)
        points.push_back({i + 1, 1.5f + 15.f * i / std::max(count - 1, 1), 2.f + (i % 4) * 2.3f});
    return points;
}

// Holds one running bonus game. `Start` has to come first in a test: the accessors below reach
// through `context`, which is null until then.
class BonusGameTest : public DailyScreenTest {
protected:
    explicit BonusGameTest(engine::TestApp::Options options = OnDate(2026, 6, 15))
        : DailyScreenTest(options) {
        auto clips = std::make_shared<SoundStorage>();
        clips->ButtonClick = *engine::AudioClip::Load(SilentWave(0.1), "button");
        clips->SuccessClick = *engine::AudioClip::Load(SilentWave(0.1), "success");
        clips->ErrorClick = *engine::AudioClip::Load(SilentWave(0.1), "error");
        clips->WinSound = *engine::AudioClip::Load(SilentWave(0.1), "win");
        // A plain pointer into the storage; the factory registered next shares ownership of it.
        sounds = clips.get();
        SettingsAssets::Register<SoundStorage>("SoundStorage", [clips] { return clips; });
        SoundManager::Init(1, 1);

        InstallGamePopupLayer({BuildPausePopup});
        RegisterBonusGameScene(runtime.Scenes());
        app.Frames(2);
    }

    void Start(int differences) { Start(Spread(differences)); }
    // Packs the points and two plain pictures into a bundle in memory, runs the game on it and
    // returns once the board is shown. Should an assertion fail in here, only this helper returns
    // and the test goes on.
    void Start(const std::vector<PointData>& points) {
        std::string base = "assets/sprites/game/202606";
        auto bundle =
            engine::Bundle::Open(engine::MakeZip({{base + "u.jpg", PlainPicture("#9ED8F0")},
                                                  {base + "d.jpg", PlainPicture("#F5E6CC")},
                                                  {base + ".json", PointsFile(points)}}));
        ASSERT_TRUE(bundle.Ok());
        LevelData level(std::make_shared<const engine::Bundle>(std::move(*bundle)), "Bonus Level",
                        std::make_shared<LevelTimeData>(70s, 30s), nullptr, base + "u.jpg",
                        base + "d.jpg", base + ".json", false);
        context = std::make_shared<BonusGameContext>(module, std::move(level));
        // Empty while the runner is still at work, then its result. That lets the wait below tell
        // "not done yet" from "done, but not shown".
        std::optional<bool> shown;
        scope.Start([](Runner& runner, std::shared_ptr<BonusGameContext> context,
                       std::optional<bool>& shown) -> engine::Task<> {
            shown = co_await runner.Run(std::move(context));
        }(runner, context, shown));
        // Drawn and decoded on the workers, in real time: the timeout only bounds the frames.
        ASSERT_TRUE(app.WaitUntil([&] { return shown.has_value(); }, 600s));
        ASSERT_TRUE(*shown);
        // The clock is read after the board is up, so the time spent loading does not count
        // towards `finishedAt`.
        started = app.Host().Now();
        finished.reset();
        subscriptions += Controller().OnLevelFinished.Subscribe([this](int score) {
            finished = score;
            // Time since the start, comparable with the planned length of the game.
            finishedAt = app.Host().Now() - started;
        });
        subscriptions += Controller().OnHomeClicked.Subscribe([this] { ++leftHome; });
    }

    BonusGameModuleController& Controller() const { return *context->Controller(); }
    BonusGameView& View() const { return *Controller().View(); }
    BonusGameImageContainer& Board() const { return *View().Board(); }
    std::string Timer() const { return View()._timerText->GetText(); }
    std::string Counter() const { return View()._progressBar->_label->GetText(); }
    static engine::Vec2 On(const Point& point) { return point.Transform().Position(); }
    // The point must be inside the upper picture's viewport and more than 4 pixels from each
    // screen edge, so a tap on its centre lands on it.
    bool OnScreen(const Point& point) {
        engine::Vec2 at = On(point);
        auto width = static_cast<float>(app.Host().Screen().width);
        auto height = static_cast<float>(app.Host().Screen().height);
        return at.x > 4 && at.x < width - 4 && at.y > 4 && at.y < height - 4 &&
               Board().UpRect->IsScreenPosInViewport(at);
    }
    // Each miss leaves a cross as a child of the canvas, so counting the children counts the
    // misses.
    int Misses() const { return static_cast<int>(Board().canvas->ChildCount()); }
    template <typename T>
    static T* OpenPopup() {
        // Null when no popup is open and also when the top one is of another kind, so one call
        // answers both. The pointer owns nothing; ask again after the popup has closed.
        auto top = PopupManager::TopPopup();
        auto* context = dynamic_cast<ViewManager::BaseContext*>(top.get());
        return context ? dynamic_cast<T*>(context->View) : nullptr;
    }
    // Plays on, tapping each hidden difference once it is on screen, until all are found.
    void FindEverything() {
        ASSERT_TRUE(app.WaitUntil(
            [this] {
                // The condition does the playing: each time it is checked, it taps whatever hidden
                // points have come into view. A point tapped here is no longer hidden at a later
                // check, so it is not tapped twice.
                for (const auto& ref : Board().UpPoints)
                    if (Point* point = ref.Get(); point && point->IsHidden() && OnScreen(*point))
                        TapOn(point->GetNode());
                // This says that all have been tapped, not that all have been counted: the counter
                // follows when the sparks land, so tests wait for it separately.
                return std::ranges::none_of(Board().UpPoints,
                                            [](const auto& ref) { return ref->IsHidden(); });
            },
            600s));
    }

    SoundStorage* sounds = nullptr;
    std::shared_ptr<BonusGameModule> module = std::make_shared<BonusGameModule>();
    Runner runner{nullptr};
    std::shared_ptr<BonusGameContext> context;
    engine::Subscriptions subscriptions;
    std::chrono::duration<double> started{};
    std::optional<int> finished;
    std::chrono::duration<double> finishedAt{};
    int leftHome = 0;
    // Declared last and so destroyed first, ahead of the runner and the context that its coroutine
    // uses.
    engine::TaskScope scope;
};

TEST_F(BonusGameTest, FindsCountAsTheyLandPastFifteenAndOnlyTheTravelEndsTheGame) {
    // One more than the fifteen on the counter, to see it run past its own total.
    Start(16);
    // The level's 70 seconds.
    EXPECT_EQ(Timer(), "01:10");
    EXPECT_EQ(Counter(), "0/15");
    // Off the right edge at first: nothing of the pictures shows yet.
    EXPECT_GE(Board().GetNode().Transform().WorldRect().Min().x, 1080 - 1);

    FindEverything();
    // The last sparks may still be flying when the tapping is done, hence a wait and not a direct
    // check.
    ASSERT_TRUE(app.WaitUntil([this] { return Counter() == "16/15"; }));
    EXPECT_FALSE(finished) << "finding every difference does not end the game";

    // A found difference is neither a find nor a miss any more.
    Point& found = *Board().UpPoints.back().Get();
    int misses = Misses();
    // The board keeps moving, so the point may have left the screen by now. A tap would then prove
    // nothing, and the check is left out.
    if (OnScreen(found)) {
        TapOn(found.GetNode());
        app.Frames(30);
        EXPECT_EQ(Counter(), "16/15");
        EXPECT_EQ(Misses(), misses);
    }

    // A miss leaves its cross and costs nothing.
    std::string timer = Timer();
    engine::Rect picture = Board().DownRect->Viewport->Transform().WorldRect();
    // The tap must hit the lower picture while it is partly off screen. The range keeps 10 pixels
    // inside the picture and 40 inside the 1080 wide screen, and the tap goes to its middle. An
    // empty range means the picture is gone, which the assertion reports.
    float left = std::max(picture.Min().x + 10, 40.f);
    float right = std::min(picture.Max().x - 10, 1040.f);
    ASSERT_LT(left, right) << "the lower picture is on screen";
    engine::Vec2 beside{(left + right) / 2, picture.Min().y + 6};
    app.TapAt(beside);
    app.Frames(2);
    // Exactly one cross more, which proves that the tap was taken as a miss and did not go astray.
    EXPECT_EQ(Misses(), misses + 1);
    EXPECT_EQ(Counter(), "16/15");
    EXPECT_EQ(Timer(), timer);

    // The end comes when the board has left the screen: the countdown's 4 s and 68 s of travel.
    ASSERT_TRUE(app.WaitUntil([this] { return finished.has_value(); }, 600s));
    EXPECT_EQ(*finished, 16);
    // 4 + 68 = 72 seconds, with half a second either way for the frames.
    EXPECT_NEAR(finishedAt.count(), 72, 0.5);
    // The board's right edge has passed the left side of the screen, so the travel is complete.
    EXPECT_LE(Board().GetNode().Transform().WorldRect().Max().x, 1);
    EXPECT_EQ(leftHome, 0);
}

TEST_F(BonusGameTest, OnceTheTimerShowsZeroTheGameCannotBePausedAndEndsByItself) {
    Start(3);
    // One second short of the 70, the timer must still show something.
    app.Wait(69s);
    EXPECT_NE(Timer(), "00:00");
    ASSERT_TRUE(app.WaitUntil([this] { return Timer() == "00:00"; }, 60s));
    EXPECT_FALSE(finished) << "the timer runs out ahead of the board";
    // Losing focus normally opens the pause popup, as the next test shows. Thirty frames give it
    // time to appear if it were going to.
    app.Focus(false);
    app.Frames(30);
    EXPECT_FALSE(OpenPopup<PausePopup>());
    ASSERT_TRUE(app.WaitUntil([this] { return finished.has_value(); }, 60s));
    // Nothing was tapped, and the game still finishes and reports a score of zero.
    EXPECT_EQ(*finished, 0);
}

TEST_F(BonusGameTest, HomeInThePausePopupLeavesTheGameAndContinuePicksUpWhereItStood) {
    Start(3);
    app.Wait(10s);
    // The button is in the Hud next to the view, so it is looked up from their common parent.
    TapOn(*View().GetNode().Parent()->Find("Hud/Pause"));
    ASSERT_TRUE(app.WaitUntil([] { return OpenPopup<PausePopup>() != nullptr; }));
    // Both values are taken once the popup is open, as the board may move until then.
    float progress = View().Progress();
    std::string timer = Timer();
    app.Wait(5s);
    // Compared exactly, not nearly: a paused board must not creep at all in those five seconds.
    EXPECT_EQ(View().Progress(), progress);
    EXPECT_EQ(Timer(), timer);

    OpenPopup<PausePopup>()->ContinueClicked();
    // Time is let run again after the popup is gone, so the two seconds below are spent in play.
    ASSERT_TRUE(app.WaitUntil([] { return !PopupManager::TopPopup(); }));
    app.Wait(2s);
    EXPECT_GT(View().Progress(), progress);
    EXPECT_NE(Timer(), timer);

    app.Focus(false);  // losing focus pauses too
    ASSERT_TRUE(app.WaitUntil([] { return OpenPopup<PausePopup>() != nullptr; }));
    OpenPopup<PausePopup>()->HomeClicked();
    ASSERT_TRUE(app.WaitUntil([this] { return leftHome == 1; }));
    // Going home is not an end of the game: no score is reported.
    EXPECT_FALSE(finished);
}

// On each screen the game must hold, every difference, those at the pictures' very edges and
// corners too, comes past where a finger can reach it.
struct ScreenSize {
    int width;
    int height;
};

// The leading `::` is needed, since plain `testing` in here means `hm::daily::testing`.
class BonusGameOnScreens : public BonusGameTest, public ::testing::WithParamInterface<ScreenSize> {
protected:
    BonusGameOnScreens() : BonusGameTest(Sized(GetParam())) {}
    // Static because it supplies the argument for the base constructor, when the object itself
    // does not exist yet.
    static engine::TestApp::Options Sized(ScreenSize size) {
        engine::TestApp::Options options = OnDate(2026, 6, 15);
        options.width = size.width;
        options.height = size.height;
        return options;
    }
};

TEST_P(BonusGameOnScreens, EveryDifferencePassesWhereItCanBeTapped) {
    std::vector<PointData> edges;
    int id = 0;
    // Five columns by three rows give fifteen points with ids 1 to 15, hence the 15/15 below. 8.95
    // and 5.775 are the midpoints between the outermost values.
    for (float x : {1.f, 5.f, 8.95f, 13.f, 16.9f})
        for (float y : {1.f, 5.775f, 10.55f}) edges.push_back({++id, x, y});
    Start(edges);
    // A difference that never comes within reach stays hidden, and the wait in here then fails by
    // its timeout.
    FindEverything();
    ASSERT_TRUE(app.WaitUntil([this] { return Counter() == "15/15"; }));
    EXPECT_FALSE(finished) << "all found while the board was still on its way";
}

INSTANTIATE_TEST_SUITE_P(Screens, BonusGameOnScreens,
                         ::testing::Values(ScreenSize{540, 960}, ScreenSize{432, 936},
                                           ScreenSize{720, 960}),
                         [](const auto& info) {
                             // Gives names such as 540x960. GoogleTest accepts letters, digits and
                             // underscores in them, so the "x" is a valid divider.
                             return std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height);
                         });

}  // namespace
}  // namespace hm::daily::testing
