#include <string>
#include <vector>

#include "engine/tween/tween_fixture.h"

namespace engine {
namespace {

using namespace std::chrono_literals;

class SequenceTest : public TweenFixture {
protected:
    Tween Linear(float& value, float end, Seconds duration) {
        return Tweens::To([&value] { return value; }, [&value](float v) { value = v; }, end,
                          duration)
            .SetEase(Ease::Linear);
    }
    std::vector<std::string> log;
};

TEST_F(SequenceTest, AppendJoinInsertAndCallbacksKeepTheirTimes) {
    float x = 0, y = 0, z = 0;
    Sequence sequence = Sequence::Create();
    sequence.Append(Linear(x, 1, 1s))
        .Join(Linear(y, 1, 0.5s))
        .AppendCallback([&] { log.push_back("middle at x=" + std::to_string(int(x))); })
        // Made now, started at 1 s: it takes x from where the first tween left it.
        .Append(Linear(x, 5, 1s))
        .InsertCallback(0.5s, [&] { log.push_back("half"); })
        .Insert(0.25s, Linear(z, 2, 0.5s))
        .OnComplete([&] { log.push_back("complete"); });
    EXPECT_DOUBLE_EQ(sequence.Duration().count(), 2);
    Frame();
    Play(0.5s);
    EXPECT_FLOAT_EQ(x, 0.5f);
    EXPECT_FLOAT_EQ(y, 1);
    EXPECT_FLOAT_EQ(z, 1);
    EXPECT_EQ(log, (std::vector<std::string>{"half"}));
    Play(0.5s);
    EXPECT_EQ(log.back(), "middle at x=1");
    Play(0.5s);
    EXPECT_FLOAT_EQ(x, 3);
    Play(0.5s);
    EXPECT_FLOAT_EQ(x, 5);
    EXPECT_FLOAT_EQ(z, 2);
    EXPECT_EQ(log, (std::vector<std::string>{"half", "middle at x=1", "complete"}));
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(SequenceTest, IntervalsNestingAndASequenceThatIsAwaited) {
    float a = 0, b = 0;
    Sequence inner = Sequence::Create();
    inner.Append(Linear(a, 1, 0.5s)).AppendInterval(0.25s).AppendCallback([&] {
        log.push_back("inner end");
    });
    Sequence outer = Sequence::Create();
    outer.Append(inner).Append(Linear(b, 1, 0.5s)).PrependInterval(0.5s);
    EXPECT_DOUBLE_EQ(outer.Duration().count(), 1.75);
    TaskScope scope;
    bool resumed = false;
    scope.Start([](Sequence sequence, bool* resumed) -> Task<> {
        co_await sequence;
        *resumed = true;
    }(outer, &resumed));
    Frame();
    Play(0.5s);
    EXPECT_FLOAT_EQ(a, 0);
    Play(0.5s);
    EXPECT_FLOAT_EQ(a, 1);
    EXPECT_TRUE(log.empty());
    Play(0.25s);
    EXPECT_EQ(log, (std::vector<std::string>{"inner end"}));
    EXPECT_FLOAT_EQ(b, 0);
    Play(0.5s);
    EXPECT_FLOAT_EQ(b, 1);
    EXPECT_TRUE(resumed);
    EXPECT_FALSE(inner.IsActive());
}

TEST_F(SequenceTest, LoopsReplayTheCallbacksOrSwingBack) {
    // The shape of a switch: lock, move two things at once, unlock.
    float knob = 0, tint = 0;
    Sequence restart = Sequence::Create();
    restart.AppendCallback([&] { log.push_back("lock"); })
        .Append(Linear(knob, 10, 0.5s))
        .Join(Linear(tint, 1, 0.5s))
        .AppendCallback([&] { log.push_back("unlock"); })
        .SetLoops(2, LoopType::Restart);
    Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"lock"}));
    Play(0.75s);
    EXPECT_FLOAT_EQ(knob, 5);  // the second round started over from the first one's start
    EXPECT_EQ(log, (std::vector<std::string>{"lock", "unlock", "lock"}));
    Play(0.25s);
    EXPECT_FLOAT_EQ(knob, 10);
    EXPECT_EQ(log.size(), 4u);

    float swing = 0;
    Sequence yoyo = Sequence::Create();
    yoyo.Append(Linear(swing, 8, 1s)).SetLoops(2, LoopType::Yoyo);
    Frame();
    Play(1.25s);
    EXPECT_FLOAT_EQ(swing, 6);
    Play(0.75s);
    EXPECT_FLOAT_EQ(swing, 0);
    EXPECT_FALSE(yoyo.IsActive());
}

TEST_F(SequenceTest, AChildWhoseTargetGoesIsSkippedAndTheRestPlaysOn) {
    Node& doomed = NewNode("Doomed");
    Node& kept = NewNode("Kept");
    Sequence sequence = Sequence::Create();
    sequence.Append(Tweens::Move(doomed, {100, 0}, 1s)).Join(Tweens::Move(kept, {0, 100}, 1s));
    Frame();
    Play(0.25s);
    doomed.Destroy();
    Play(1s);  // ASan would catch a write to the freed node
    EXPECT_FLOAT_EQ(kept.Transform().AnchoredPosition().y, 100);
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(SequenceTest, KillingASequenceEndsItsChildrenAndRefusedChildrenSayWhy) {
    float a = 0, b = 0;
    Tween child = Linear(a, 1, 1s);
    Sequence sequence = Sequence::Create();
    sequence.Append(child);
    child.Kill();  // a child is steered by its sequence alone
    EXPECT_TRUE(child.IsActive());
    EXPECT_FALSE(child.IsPlaying());

    Tween started = Linear(b, 1, 1s);
    Frame();
    Frame();
    sequence.Append(started);  // already running on its own: refused
    EXPECT_TRUE(started.IsPlaying());
    EXPECT_DOUBLE_EQ(sequence.Duration().count(), 1);
    sequence.Append(sequence);  // itself: refused
    EXPECT_DOUBLE_EQ(sequence.Duration().count(), 1);

    TaskScope scope;
    bool resumed = false;
    scope.Start([](Tween tween, bool* resumed) -> Task<> {
        co_await tween;
        *resumed = true;
    }(child, &resumed));
    sequence.Kill();
    EXPECT_FALSE(child.IsActive());
    EXPECT_TRUE(resumed);
    EXPECT_LT(a, 1);
}

}  // namespace
}  // namespace engine
