#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/host/headless/headless_host.h"
#include "engine/runtime/runtime.h"
#include "support/engine/step_frames.h"

namespace engine {
namespace {

using namespace std::chrono_literals;

std::vector<std::string>* trace = nullptr;

class Probe : public ComponentBase<Probe> {
public:
    std::string label = "probe";
    Ref<Probe> partner;
    int updates = 0;

protected:
    void Awake() override { trace->push_back(label + " awake"); }
    void OnEnable() override { trace->push_back(label + " enable"); }
    void Start() override { trace->push_back(label + " start"); }
    void Update() override { ++updates; }
    void OnDisable() override { trace->push_back(label + " disable"); }
    void OnDestroy() override { trace->push_back(label + " destroy"); }
};

class Waiter : public ComponentBase<Waiter> {
public:
    bool* resumed = nullptr;

protected:
    void Start() override { Tasks().Start(Wait(resumed)); }
    static Task<> Wait(bool* resumed) {
        co_await Delay(1s);
        *resumed = true;
    }
};

// Polls frame by frame, as the download queue and the music's playlist do, and ends the run
// after ten seconds.
class Poller : public ComponentBase<Poller> {
public:
    int polls = 0;

protected:
    void Start() override {
        Tasks().Start(Poll(this));
        Tasks().Start(QuitLater());
    }
    static Task<> Poll(Poller* self) {
        for (;;) {
            co_await NextFrame();
            ++self->polls;
        }
    }
    static Task<> QuitLater() {
        co_await Delay(10s);
        Runtime::Current()->Quit();
    }
};

class SceneTest : public ::testing::Test {
protected:
    SceneTest() { trace = &lines; }
    ~SceneTest() override {
        runtime.reset();
        trace = nullptr;
    }

    void Frames(int count) { engine::StepFrames(host, *runtime, count, 100ms); }

    std::vector<std::string> lines;
    HeadlessHost host;
    std::unique_ptr<Runtime> runtime = std::make_unique<Runtime>(host, RuntimeOptions{});
};

TEST_F(SceneTest, BuilderConfiguresBeforeAwakeAndStartComesBeforeTheFirstUpdate) {
    runtime->Scenes().Register("Lobby", [](Scene& scene) {
        Node& node = scene.CreateRoot("Node");
        node.AddComponent<Probe>().label = "configured";
    });
    auto loaded = runtime->Scenes().LoadScene("Lobby");
    Frames(1);
    ASSERT_TRUE(loaded.IsSucceeded());
    EXPECT_EQ(lines, (std::vector<std::string>{"configured awake", "configured enable"}));
    Frames(1);
    EXPECT_EQ(lines.back(), "configured start");
    Probe* probe = runtime->Scenes().FindObjectOfType<Probe>();
    ASSERT_NE(probe, nullptr);
    EXPECT_EQ(probe->updates, 1);
}

TEST_F(SceneTest, ActivationAndDestructionStepsAndTheTasksOfADestroyedOwner) {
    bool resumed = false;
    Node& root = runtime->Scenes().PersistentScene().CreateRoot("Root");
    Node& child = root.AddChild("Child");
    {
        SceneManager::BuildBatch batch(runtime->Scenes());  // configured before Awake
        child.AddComponent<Probe>().label = "p";
        child.AddComponent<Waiter>().resumed = &resumed;
    }
    Frames(2);
    root.SetActive(false);
    root.SetActive(true);
    Ref<Node> handle(&child);
    child.Destroy();
    EXPECT_FALSE(handle);  // reads as gone at once
    Frames(20);
    EXPECT_FALSE(resumed);
    EXPECT_EQ(lines, (std::vector<std::string>{"p awake", "p enable", "p start", "p disable",
                                               "p enable", "p disable", "p destroy"}));
    EXPECT_EQ(root.ChildCount(), 0u);
}

// A hidden template or popup must not be looked at again in every frame until it is shown.
TEST_F(SceneTest, AComponentHiddenBeforeItsStartWaitsOutsideTheStartQueueAndStartsOnceShown) {
    Node& root = runtime->Scenes().PersistentScene().CreateRoot("Root");
    Node& hidden = root.AddChild("Hidden");
    hidden.AddComponent<Probe>().label = "h";
    Node& off = root.AddChild("Off");
    Probe& disabled = off.AddComponent<Probe>();
    disabled.label = "d";
    hidden.SetActive(false);
    disabled.SetEnabled(false);
    Frames(3);
    EXPECT_EQ(runtime->Scenes().PendingStarts(), 0u);
    EXPECT_EQ(lines.back(), "d disable");  // and nothing started
    lines.clear();
    // Shown and hidden again before a frame, then shown for good: one start each.
    hidden.SetActive(true);
    hidden.SetActive(false);
    hidden.SetActive(true);
    disabled.SetEnabled(true);
    Frames(2);
    EXPECT_EQ(runtime->Scenes().PendingStarts(), 0u);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "h start"), 1);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "d start"), 1);
}

TEST_F(SceneTest, CopyOfASubtreeRepointsInnerReferencesAndKeepsOuterOnes) {
    Node& root = runtime->Scenes().PersistentScene().CreateRoot("Root");
    Node& outside = root.AddChild("Outside");
    Probe& outer = outside.AddComponent<Probe>();
    Node& board = root.AddChild("Board");
    board.Transform().Place({0.5f, 0.5f}, {300, 200}, {10, 20});
    Probe& first = board.AddChild("A").AddComponent<Probe>();
    Probe& second = board.AddChild("B").AddComponent<Probe>();
    first.partner = &second;
    second.partner = &outer;
    Node& copy = board.CloneUnder(root);
    Probe* copiedFirst = copy.Find("A")->GetComponent<Probe>();
    Probe* copiedSecond = copy.Find("B")->GetComponent<Probe>();
    EXPECT_EQ(copiedFirst->partner.Get(), copiedSecond);
    EXPECT_EQ(copiedSecond->partner.Get(), &outer);
    EXPECT_EQ(copy.Transform().Size(), (Vec2{300, 200}));
    EXPECT_EQ(copy.Transform().AnchoredPosition(), (Vec2{10, 20}));
}

TEST_F(SceneTest, LoadingReplacesTheActiveSceneAndPersistentObjectsSurvive) {
    runtime->Scenes().Register("A", [](Scene& scene) {
        Node& kept = scene.CreateRoot("Kept");
        kept.AddComponent<Probe>().label = "kept";
        scene.Manager().DontDestroyOnLoad(kept);
        scene.CreateRoot("Gone").AddComponent<Probe>().label = "gone";
    });
    runtime->Scenes().Register("B", [](Scene&) {});
    std::ignore = runtime->Scenes().LoadScene("A");
    Frames(2);
    auto second = runtime->Scenes().LoadScene("B");
    auto missing = runtime->Scenes().LoadScene("Nowhere");
    Frames(1);
    EXPECT_TRUE(second.IsSucceeded());
    EXPECT_TRUE(missing.IsDone() && !missing.IsSucceeded());
    EXPECT_EQ(runtime->Scenes().ActiveScene()->Name(), "B");
    EXPECT_NE(runtime->Scenes().PersistentScene().Root().Find("Kept"), nullptr);
    EXPECT_NE(std::find(lines.begin(), lines.end(), "gone destroy"), lines.end());
    EXPECT_EQ(std::find(lines.begin(), lines.end(), "kept destroy"), lines.end());
}

// A still screen is looked at 20 times a second, not 60, even while a task waits frame by frame.
TEST_F(SceneTest, AStillScreenRunsAtTheSlowerPaceWhileATaskPollsEveryFrame) {
    Poller& poller = runtime->Scenes().PersistentScene().CreateRoot("P").AddComponent<Poller>();
    EXPECT_EQ(runtime->Run(), 0);
    EXPECT_GE(host.Now(), 10s);
    EXPECT_GT(poller.polls, 150);
    EXPECT_LT(poller.polls, 260) << "the polling kept the full pace";
}

TEST_F(SceneTest, StartQuitAndStartAgainInOneProcess) {
    for (int run = 0; run < 3; ++run) {
        runtime.reset();
        runtime = std::make_unique<Runtime>(host, RuntimeOptions{});
        ASSERT_EQ(Runtime::Current(), runtime.get());
        runtime->Scenes().PersistentScene().CreateRoot("R").AddComponent<Probe>();
        Frames(3);
        runtime->Quit();
    }
    runtime.reset();
    EXPECT_EQ(Runtime::Current(), nullptr);
}

TEST(RectTransformTest, AnchorsPivotScaleAndRotationPlaceAChild) {
    Node parent("Parent");
    parent.Transform().SetAnchors({0, 0}, {0, 0});
    parent.Transform().SetPivot({0, 0});
    parent.Transform().SetSizeDelta({400, 200});
    Node& child = parent.AddChild("Child");
    child.Transform().Stretch(10, 20, 30, 40);
    EXPECT_EQ(child.Transform().Size(), (Vec2{360, 140}));
    EXPECT_EQ(child.Transform().WorldRect(), (Rect{10, 20, 360, 140}));
    Node& corner = parent.AddChild("Corner");
    corner.Transform().Place({1, 1}, {50, 50}, {-10, -10});
    EXPECT_EQ(corner.Transform().Position(), (Vec2{390, 190}));
    corner.Transform().SetLocalScale({2, 2});
    EXPECT_FALSE(corner.Transform().ContainsScreenPoint({280, 100}));
    EXPECT_TRUE(corner.Transform().ContainsScreenPoint({300, 110}));
    corner.Transform().SetRotation(90);
    Vec2 p = corner.Transform().TransformPoint({10, 0});
    EXPECT_NEAR(p.x, 390, 1e-3);
    EXPECT_NEAR(p.y, 210, 1e-3);
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {
namespace first {
struct Slot {
    int value = 1;
};
}  // namespace first
}  // namespace
namespace {
struct Slot {
    int value = 2;
};
}  // namespace

TEST(RuntimeStateTest, TypesOfTheSameNameInUnnamedNamespacesKeepTheirOwnState) {
    HeadlessHost host;
    Runtime runtime(host, {});
    runtime.State<first::Slot>().value = 10;
    EXPECT_EQ(runtime.State<Slot>().value, 2);
    EXPECT_EQ(runtime.State<first::Slot>().value, 10);
}
}  // namespace engine
