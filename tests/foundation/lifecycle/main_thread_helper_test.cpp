/*
 * Checks that work handed over from other threads runs on the main thread, and that the
 * application root loads its record and cancels its token when it ends. Actions are queued from a
 * worker thread or from the main thread, and frames run by hand then carry them out. The fixture
 * captures the log, because a failing action shows up only there.
 */
#include "foundation/lifecycle/main_thread_helper.h"

#include <algorithm>
#include <thread>

#include <gtest/gtest.h>

#include "engine/host/headless/headless_host.h"
#include "engine/log/log.h"
#include "foundation/lifecycle/app_root.h"
#include "foundation/records/game_data_repository.h"
#include "foundation/records/storage.h"
#include "support/engine/step_frames.h"

namespace hm {
namespace {

class MainThreadHelperTest : public ::testing::Test {
protected:
    MainThreadHelperTest() {
        engine::Log::SetSink(
            [this](engine::LogLevel, std::string_view text) { logged.emplace_back(text); });
    }
    ~MainThreadHelperTest() override { engine::Log::SetSink({}); }

    std::vector<std::string> logged;
    engine::HeadlessHost host;
    engine::Runtime runtime{host, {}};
};

TEST_F(MainThreadHelperTest, ActionsFromAnyThreadRunOnTheMainThreadInOrderAndAFailureIsDropped) {
    MainThreadHelper::Init();
    std::vector<int> order;
    bool onMain = true;
    std::thread worker([&] {
        MainThreadHelper::Run([&] {
            order.push_back(1);
            onMain = onMain && MainThreadHelper::IsMainThread();
        });
    });
    // Joining before the frames fixes the order in which the actions were queued, and makes it
    // safe to read the locals afterwards.
    worker.join();
    MainThreadHelper::Run([] { throw std::runtime_error("broken"); });
    MainThreadHelper::Run([&] { order.push_back(2); });
    for (int i = 0; i < 3; ++i) runtime.Frame();
    EXPECT_EQ(order, (std::vector<int>{2, 1}));  // the worker's action hops one frame later
    EXPECT_TRUE(onMain);
    EXPECT_EQ(logged, std::vector<std::string>{"A main-thread action failed: broken"});
}

TEST_F(MainThreadHelperTest, TheSecondHelpersQueueIsDrainedEachFrameAndAFailureIsDropped) {
    // The helper is created here on the main thread, before the worker uses it.
    ThreadHelper::Instance();
    std::vector<int> order;
    std::thread worker([&] { ThreadHelper::Run([&] { order.push_back(1); }); });
    worker.join();
    ThreadHelper::Run([] { throw std::runtime_error("broken"); });
    ThreadHelper::Run([&] {
        order.push_back(2);
        // Queued while the queue is being worked off; it still runs within the four frames, and
        // after the actions already waiting.
        ThreadHelper::Run([&] { order.push_back(3); });
    });
    for (int i = 0; i < 4; ++i) runtime.Frame();
    // Here the worker's action keeps its place in front, unlike with the first helper, where it
    // came after the main thread's.
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));  // each once, the failure in between dropped
    // Exactly one message shows that the failed action left the queue and was not tried again in a
    // later frame.
    EXPECT_EQ(std::count(logged.begin(), logged.end(), "A main-thread action failed: broken"), 1);
}

TEST_F(MainThreadHelperTest, TwoHelpersInTheSceneAreBothReplacedByAFreshOne) {
    engine::Scene& scene = runtime.Scenes().PersistentScene();
    // The nodes get other names than the fresh helper's, so the name check below proves that
    // neither of them was returned.
    scene.CreateRoot("A").AddComponent<MainThreadHelper>();
    scene.CreateRoot("B").AddComponent<MainThreadHelper>();
    MainThreadHelper* helper = MainThreadHelper::Instance();
    ASSERT_NE(helper, nullptr);
    EXPECT_EQ(helper->GetNode().Name(), "MainThreadHelper");
    EXPECT_EQ(logged.front(),
              "You have more than one MainThreadHelper in the scene. Sry, i'll kill them...'");
    // The fresh helper is available at once, but the count is only taken after a frame, when the
    // old ones are gone.
    runtime.Frame();
    EXPECT_EQ(runtime.Scenes().FindObjectsOfType<MainThreadHelper>().size(), 1u);
}

TEST_F(MainThreadHelperTest, TheRootLoadsTheProgressRecordAndItsTokenEndsWithIt) {
    AppRoot::Init();
    std::vector<float> ticks;
    // The subscription is held in a variable so that it lasts for the whole test.
    auto subscription = AppRoot::ThreadedUpdate().Subscribe([&](float dt) { ticks.push_back(dt); });
    engine::StepFrames(host, runtime, 5, std::chrono::milliseconds(100));
    // Loading passes between workers and main thread: draining finishes the background part and a
    // frame lets the main thread go on with it. Two rounds are run before the record is looked up.
    runtime.GetScheduler().DrainWorkers();
    runtime.Frame();
    runtime.GetScheduler().DrainWorkers();
    runtime.Frame();
    EXPECT_NE(Storage::Find<GameDataRepository>(), nullptr);
    EXPECT_FALSE(ticks.empty());
    float total = 0;
    for (float dt : ticks) total += dt;
    // The tolerance allows for rounding in the float sum.
    EXPECT_NEAR(total, AppRoot::TimeUntilStart(), 1e-4);
    // Taken before the root is destroyed, since it is the token's state afterwards that matters.
    engine::CancellationToken token = AppRoot::DisposableToken();
    AppRoot::Instance()->GetNode().Destroy();
    runtime.Frame();
    EXPECT_TRUE(token.IsCancellationRequested());
}

}  // namespace
}  // namespace hm
