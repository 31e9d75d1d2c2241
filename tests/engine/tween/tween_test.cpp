/*
 * Runs the tween system on a stepped clock and checks values, handle state, callbacks and waiting
 * tasks. A typical test makes tweens whose getters and setters work on its own local variables,
 * runs one Frame() so that the start value shows, and then calls Play to reach an exact moment.
 * The lambdas capture those locals by reference, so frames may run only while the locals are
 * alive. Tweens on nodes are read back through the node's transform or its components.
 */
#include <memory>
#include <string>
#include <vector>

#include "engine/async/when.h"
#include "engine/tween/tween_fixture.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"

namespace engine {
namespace {

using namespace std::chrono_literals;

// Gives the tint and fade helpers a graphic to work on. It leaves its mesh empty, since only the
// colour is checked.
class Swatch : public ComponentBase<Swatch, Graphic> {
protected:
    void PopulateMesh(Mesh&) override {}
};

// Starts a task that awaits the tween and raises the flag once it resumes.
Task<> AwaitInto(Tween tween, bool* resumed) {
    // The coroutine holds its own copy of the handle. A kill resumes it just as completion does,
    // so the flag alone does not tell the two apart.
    co_await tween;
    *resumed = true;
}

// Waits for a tween in the component's own task scope, which ties the wait to the life of its
// node.
class Waiter : public ComponentBase<Waiter> {
public:
    // Both fields must be filled in after AddComponent and before the next frame, because Start
    // reads them.
    Tween tween;
    bool* resumed = nullptr;

protected:
    void Start() override { Tasks().Start(AwaitInto(tween, resumed)); }
};

using TweenTest = TweenFixture;

TEST_F(TweenTest, AValueMovesFromWhereItStandsToItsEndAndEndsThere) {
    float value = 2;
    std::vector<std::string> events;
    Tween tween = Tweens::To([&] { return value; }, [&](float v) { value = v; }, 10.f, 1s)
                      .SetEase(Ease::Linear)
                      .OnComplete([&] { events.push_back("complete"); })
                      .OnKill([&] { events.push_back("kill"); });
    value = 0;  // the start is read when the tween starts, not when it is made
    // The first frame only shows the start. If it also moved time on, the value would already be
    // 1.25 here, an eighth of the way to 10.
    Frame();
    EXPECT_FLOAT_EQ(value, 0);
    Play(0.5s);
    EXPECT_FLOAT_EQ(value, 5);
    EXPECT_TRUE(tween.IsPlaying());
    Play(0.5s);
    EXPECT_FLOAT_EQ(value, 10);
    // A finished tween is no longer active, but its handle can still tell that it ran to
    // completion.
    EXPECT_FALSE(tween.IsActive());
    EXPECT_TRUE(tween.IsComplete());
    EXPECT_EQ(events, (std::vector<std::string>{"complete", "kill"}));
    // Frames after the end must neither repeat the callbacks nor leave the tween in the system.
    Play(0.5s);
    EXPECT_EQ(events.size(), 2u);
    EXPECT_EQ(Tweening().ActiveCount(), 0u);
}

TEST_F(TweenTest, LoopsRestartSwingBackOrBuildOn) {
    struct Case {
        LoopType type;
        int loops;
        // Times count from the start of the tween and must ascend. The last one has to be the end
        // of the final loop, because the tween is expected to be finished after it.
        std::vector<std::pair<double, float>> samples;  // seconds played, value
    };
    // Loops last one second. At 1.25 s Restart is a quarter into its second loop, at 2.5, while
    // Yoyo is on its way back, at 10 - 2.5 = 7.5. Yoyo therefore ends at 0 after an even number of
    // loops and at 10 after an odd one. Incremental starts each loop where the last one ended, so
    // 2.25 s gives 20 + 2.5 = 22.5.
    const Case cases[] = {
        {LoopType::Restart, 3, {{0.5, 5}, {1.25, 2.5}, {2.75, 7.5}, {3, 10}}},
        {LoopType::Yoyo, 2, {{0.5, 5}, {1.25, 7.5}, {1.75, 2.5}, {2, 0}}},
        {LoopType::Yoyo, 3, {{2.25, 2.5}, {3, 10}}},
        {LoopType::Incremental, 3, {{0.5, 5}, {1.5, 15}, {2.25, 22.5}, {3, 30}}},
    };
    for (const Case& c : cases) {
        // The loop count in the trace tells the two Yoyo cases apart.
        SCOPED_TRACE(static_cast<int>(c.type) * 10 + c.loops);
        float value = 0;
        int completions = 0;
        Tween tween = Tweens::To([&] { return value; }, [&](float v) { value = v; }, 10.f, 1s)
                          .SetEase(Ease::Linear)
                          .SetLoops(c.loops, c.type)
                          .OnComplete([&] { ++completions; });
        Frame();
        double played = 0;
        for (auto [at, expected] : c.samples) {
            Play(Seconds(at - played));
            played = at;
            EXPECT_NEAR(value, expected, 1e-4) << "at " << at;
        }
        EXPECT_FALSE(tween.IsActive());
        EXPECT_EQ(completions, 1);
    }
}

TEST_F(TweenTest, EndlessLoopsGoOnUntilKilledAndCompletingLandsOnTheEnd) {
    float value = 0;
    Tween tween = Tweens::To([&] { return value; }, [&](float v) { value = v; }, 4.f, 0.5s)
                      .SetEase(Ease::Linear)
                      .SetLoops(-1, LoopType::Restart);
    EXPECT_TRUE(std::isinf(tween.Duration().count()));
    Frame();
    // 10.25 s is twenty whole loops of 0.5 s and half of another, so the value stands at 2.
    Play(10.25s);
    EXPECT_TRUE(tween.IsActive());
    EXPECT_NEAR(value, 2, 1e-4);
    // An endless tween has no last loop to reach, so completing it lands on the end value of a
    // loop and finishes it.
    tween.Complete();
    EXPECT_FLOAT_EQ(value, 4);
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTest, DelayPauseRestartAndGoto) {
    float value = 3;
    Tween tween = Tweens::To([&] { return value; }, [&](float v) { value = v; }, 7.f, 1s)
                      .SetEase(Ease::Linear)
                      .SetDelay(0.5s);
    Frame();
    Play(0.5s);
    EXPECT_FLOAT_EQ(value, 3);  // the delay has just run out: the start shows
    Play(0.5s);
    // Half of the one second that follows the delay has passed: 3 + 4 * 0.5 = 5.
    EXPECT_FLOAT_EQ(value, 5);
    tween.Pause();
    EXPECT_FALSE(tween.IsPlaying());
    Play(1s);
    EXPECT_FLOAT_EQ(value, 5);
    tween.Play();
    Play(0.25s);
    EXPECT_FLOAT_EQ(value, 6);
    // The position includes the delay: 0.75 s is 0.25 s into the movement, so the value is 3 + 4 *
    // 0.25 = 4. The tween stays paused there.
    tween.Goto(0.75s);
    EXPECT_FLOAT_EQ(value, 4);
    EXPECT_FALSE(tween.IsPlaying());
    tween.Restart();
    EXPECT_FLOAT_EQ(value, 3);  // back at the start it took, with the delay to come
    // Restart has already shown the start, so no extra frame is needed: 0.5 s of delay and 1 s of
    // movement end exactly here.
    Play(1.5s);
    EXPECT_FLOAT_EQ(value, 7);
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTest, AwaitingResumesOnCompletionOrKillAndAnEmptyHandleAtOnce) {
    TaskScope scope;
    float value = 0;
    Tween finishing = Tweens::To([&] { return value; }, [&](float v) { value = v; }, 1.f, 1s);
    bool finished = false;
    scope.Start(AwaitInto(finishing, &finished));
    Frame();
    // Seven of the eight frames in a second. The single frame after the check is the one that
    // completes the tween.
    Play(0.875s);
    EXPECT_FALSE(finished);
    Frame();
    EXPECT_TRUE(finished);

    float other = 0;
    Tween killed = Tweens::To([&] { return other; }, [&](float v) { other = v; }, 1.f, 1s);
    bool resumedByKill = false;
    scope.Start(AwaitInto(killed, &resumedByKill));
    Play(0.5s);
    killed.Kill();
    EXPECT_TRUE(resumedByKill);  // at once, not a frame later
    EXPECT_LT(other, 1);

    Tween completed = Tweens::To([&] { return other; }, [&](float v) { other = v; }, 5.f, 1s);
    bool resumedByComplete = false;
    scope.Start(AwaitInto(completed, &resumedByComplete));
    // Passing true moves the value to its end before the tween goes, although no frame has run
    // since it was made.
    completed.Kill(true);
    EXPECT_TRUE(resumedByComplete);
    EXPECT_FLOAT_EQ(other, 5);

    bool resumedAtOnce = false;
    // Awaiting an empty handle does not suspend, so the flag is already up when Start returns.
    scope.Start(AwaitInto(Tween(), &resumedAtOnce));
    EXPECT_TRUE(resumedAtOnce);
    EXPECT_EQ(scope.Count(), 0u);
}

TEST_F(TweenTest, TweensJoinWhenAllAsTasks) {
    TaskScope scope;
    float a = 0, b = 0;
    Tween shorter = Tweens::To([&] { return a; }, [&](float v) { a = v; }, 1.f, 0.5s);
    Tween longer = Tweens::To([&] { return b; }, [&](float v) { b = v; }, 1.f, 1s);
    bool both = false;
    // Everything is passed as a parameter because parameters are copied into the coroutine's
    // frame. Captures would live in the temporary lambda, which is gone by the time the task
    // resumes.
    scope.Start([](Tween first, Tween second, bool* both) -> Task<> {
        co_await WhenAll(first.Await(), second.Await());
        *both = true;
    }(shorter, longer, &both));
    Frame();
    // The shorter tween has ended and the longer one is half way, so the joined task must still
    // wait.
    Play(0.5s);
    EXPECT_FALSE(both);
    Play(0.5s);
    EXPECT_TRUE(both);
}

TEST_F(TweenTest, WholeNumbersCountInRoundedSteps) {
    int shown = 3;
    std::vector<int> seen;
    // The handle is dropped at once; the system keeps the tween running without it.
    Tweens::To([&] { return shown; }, [&](int v) { shown = v; }, 0, 3s)
        .SetEase(Ease::Linear)
        .OnUpdate([&] {
            // Many frames show the same whole number, so only changes are recorded. The list then
            // proves that no number was skipped or shown out of order.
            if (seen.empty() || seen.back() != shown) seen.push_back(shown);
        });
    Frame();
    Play(3s);
    EXPECT_EQ(seen, (std::vector<int>{3, 2, 1, 0}));
}

TEST_F(TweenTest, ADestroyedTargetIsNotTouchedAgainAndItsTweenLetsGo) {
    Node& node = NewNode("Panel");
    auto held = std::make_shared<int>(0);
    std::weak_ptr<int> watch = held;
    int updates = 0, ends = 0;
    Tween tween = Tweens::Scale(node, 2, 1s)
                      .OnUpdate([&updates, held] { ++updates; })
                      .OnComplete([&] { ++ends; })
                      .OnKill([&] { ++ends; });
    // From here the copy in the update callback is the only owner, so the weak pointer expires
    // exactly when the tween lets its callbacks go.
    held.reset();
    TaskScope scope;
    bool resumed = false;
    scope.Start(AwaitInto(tween, &resumed));
    Frame();
    Play(0.5s);
    int updatesBefore = updates;
    node.Destroy();
    Play(1s);  // under ASan, a write to the freed node would fail here
    EXPECT_EQ(updates, updatesBefore);
    // Losing the target runs neither the completion nor the kill callback, yet a task waiting on
    // the tween is still resumed.
    EXPECT_EQ(ends, 0);
    EXPECT_TRUE(resumed);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_TRUE(watch.expired());  // the handle still exists, but what the tween held is gone
    EXPECT_EQ(Tweening().ActiveCount(), 0u);
}

TEST_F(TweenTest, AWaitingTaskWhoseOwnerDiesIsNeverResumed) {
    Node& target = NewNode("Target");
    Node& owner = NewNode("Owner");
    bool resumed = false;
    Tween tween = Tweens::Move(target, {100, 0}, 1s);
    auto& waiter = owner.AddComponent<Waiter>();
    waiter.tween = tween;
    waiter.resumed = &resumed;
    Frame();
    Play(0.5s);
    // The owner dies while its task is waiting. The tween belongs to the other node, so it runs on
    // to 100 with nobody left to resume.
    owner.Destroy();
    Play(1s);
    EXPECT_FALSE(resumed);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_FLOAT_EQ(target.Transform().AnchoredPosition().x, 100);
}

TEST_F(TweenTest, UnscaledTweensRunWhileGameTimeStands) {
    float scaled = 0, unscaled = 0;
    Tweens::To([&] { return scaled; }, [&](float v) { scaled = v; }, 1.f, 1s);
    Tweens::To([&] { return unscaled; }, [&](float v) { unscaled = v; }, 1.f, 1s)
        .SetUpdate(TimeKind::Unscaled);
    runtime->GetScheduler().SetTimeScale(0);
    // Nine frames: the first shows the start and the other eight make up the unscaled second. The
    // scaled tween takes its start here too, but gets no time.
    Play(1.125s);
    EXPECT_FLOAT_EQ(scaled, 0);
    EXPECT_FLOAT_EQ(unscaled, 1);
    runtime->GetScheduler().SetTimeScale(2);
    // At double speed half a second of real time is a whole second of game time, enough for the
    // scaled tween to finish.
    Play(0.5s);
    EXPECT_FLOAT_EQ(scaled, 1);
}

TEST_F(TweenTest, CallbacksMayStartAndKillTweens) {
    float a = 0, b = 0, c = 0;
    // Declared ahead of the tween whose completion callback assigns it, since that callback
    // captures it by reference.
    Tween tweenB;
    Tween tweenC = Tweens::To([&] { return c; }, [&](float v) { c = v; }, 1.f, 2s);
    Tween tweenA = Tweens::To([&] { return a; }, [&](float v) { a = v; }, 1.f, 0.5s)
                       .SetEase(Ease::Linear)
                       .OnUpdate([&] {
                           // Kills another tween while the system is in the middle of updating
                           // this one. The condition holds from 0.25 s on, so later calls reach a
                           // tween that is already dead.
                           if (a >= 0.5f) tweenC.Kill();
                       })
                       .OnComplete([&] {
                           b = 3;
                           tweenB =
                               Tweens::To([&] { return b; }, [&](float v) { b = v; }, 5.f, 0.5s)
                                   .SetEase(Ease::Linear);
                           b = 4;  // the new tween starts from here, in this very frame
                       });
    Frame();
    Play(0.25s);
    EXPECT_FALSE(tweenC.IsActive());
    Play(0.25s);
    EXPECT_FALSE(tweenA.IsActive());
    EXPECT_TRUE(tweenB.IsActive());
    EXPECT_FLOAT_EQ(b, 4);
    // Two frames of a four-frame tween from 4 to 5 give 4.5. Had the new tween taken its start one
    // frame later, the value would be 4.25.
    Play(0.25s);
    EXPECT_FLOAT_EQ(b, 4.5f);

    // A tween that kills itself from its own update stops there.
    int updates = 0;
    // Made empty first, so that the callback can capture the variable and later kill and clear the
    // handle through it.
    Tween self;
    self = Tweens::To([&] { return a; }, [&](float v) { a = v; }, 9.f, 1s).OnUpdate([&] {
        ++updates;
        self.Kill();
        self = Tween();  // drops the last handle while the tween runs
    });
    Play(0.5s);
    EXPECT_EQ(updates, 1);
}

TEST_F(TweenTest, KillingByTargetEndsOnlyItsTweens) {
    Node& panel = NewNode("Panel");
    Node& other = NewNode("Other");
    Tween scale = Tweens::Scale(panel, 0.5f, 1s);
    Tween rotate = Tweens::Rotate(panel, 90, 1s);
    Tween move = Tweens::Move(other, {10, 10}, 1s);
    Frame();
    EXPECT_TRUE(Tweens::IsTweening(panel));
    // Returns how many tweens it ended. No time has been played since the start showed, so the end
    // values checked next can come only from this call.
    EXPECT_EQ(Tweens::Kill(panel, true), 2);
    EXPECT_EQ(panel.Transform().LocalScale(), (Vec2{0.5f, 0.5f}));
    EXPECT_FLOAT_EQ(panel.Transform().Rotation(), 90);
    EXPECT_FALSE(scale.IsActive() || rotate.IsActive());
    EXPECT_FALSE(Tweens::IsTweening(panel));
    EXPECT_TRUE(move.IsActive());
}

TEST_F(TweenTest, HelpersAnimateWhatTheyName) {
    Node& node = NewNode("Panel");
    node.Transform().SetAnchoredPosition({10, 20});
    auto& swatch = node.AddComponent<Swatch>();
    auto& group = node.AddComponent<CanvasGroup>();
    Tweens::MoveX(node, 50, 1s).SetEase(Ease::Linear);
    Tweens::Size(node, {300, 40}, 1s);
    Tweens::Tint(swatch, Color{0, 0, 0, 1}, 1s);
    Tweens::Fade(group, 0, 1s);
    // Relative, so 360 is added to the current angle, and each loop builds on the last. Two loops
    // give 720, which also shows that the angle is not wrapped to a single turn.
    Tweens::Rotate(node, 360, 1s).SetRelative().SetLoops(2, LoopType::Incremental);
    Frame();
    Play(0.5s);
    // Half way from 10 to 50 is 30. The y checked next must keep its 20, because MoveX drives one
    // axis only.
    EXPECT_FLOAT_EQ(node.Transform().AnchoredPosition().x, 30);
    EXPECT_FLOAT_EQ(node.Transform().AnchoredPosition().y, 20);
    // Two seconds in all: the one-second tweens are long finished and the rotation has just ended
    // its second loop.
    Play(1.5s);
    EXPECT_EQ(node.Transform().SizeDelta(), (Vec2{300, 40}));
    EXPECT_EQ(swatch.GetColor(), (Color{0, 0, 0, 1}));
    EXPECT_FLOAT_EQ(group.Alpha(), 0);
    EXPECT_FLOAT_EQ(node.Transform().Rotation(), 720);

    Tweens::Fade(swatch, 0.25f, 0.5s);
    Tween punch = Tweens::PunchScale(node, {0.5f, 0.5f}, 1s, 4);
    Frame();
    // A punch ends where it began, so the end value alone would not show that it moved. The
    // largest scale seen on the way does.
    float largest = 1;
    for (int i = 0; i < 8; ++i) {
        Frame();
        largest = std::max(largest, node.Transform().LocalScale().x);
    }
    EXPECT_FLOAT_EQ(swatch.Alpha(), 0.25f);
    EXPECT_GT(largest, 1.2f);
    EXPECT_EQ(node.Transform().LocalScale(), (Vec2{1, 1}));
    EXPECT_FALSE(punch.IsActive());
}

}  // namespace
}  // namespace engine
