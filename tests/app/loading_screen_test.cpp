// "Loading" builds the game modes anew at every opening and runs the main one; offline, it fixes
// the player's level order once from the configuration in hand.

#include "app/loading_screen.h"

#include <gtest/gtest.h>

#include "app/scenes_list.h"
#include "content/remote_config/remote_game_config.h"
#include "foundation/records/game_data_repository.h"
#include "foundation/records/storage.h"
#include "platform/platform_services.h"
#include "support/engine/test_app.h"
#include "support/platform/fake_device.h"

namespace hm {
namespace {

// One set of tallies is shared by reference between the builder and the flows it makes, so the
// sums run on across openings: a second flow started brings started to 2, not back to 1.
struct Counts {
    int started = 0, stopped = 0, disposed = 0, preloaded = 0, built = 0;
};

class CountingFlow : public PermanentFlow {
public:
    CountingFlow(FlowManager& manager, Counts& counts) : PermanentFlow(manager), _counts(counts) {}
    engine::Task<> Start() override {
        ++_counts.started;
        co_return;
    }
    engine::Task<> Stop() override {
        ++_counts.stopped;
        co_return;
    }
    void Dispose() override { ++_counts.disposed; }
    engine::Task<> Preload(ProgressReceiver) override {
        ++_counts.preloaded;
        co_return;
    }

private:
    Counts& _counts;
};

class CountingBuilder : public FlowBuilder<CountingFlow> {
public:
    explicit CountingBuilder(Counts& counts) : _counts(counts) {}
    std::shared_ptr<CountingFlow> Build(FlowManager& manager) override {
        ++_counts.built;
        return std::make_shared<CountingFlow>(manager, _counts);
    }

private:
    Counts& _counts;
};

class LoadingScreenTest : public ::testing::Test {
protected:
    // The fake device is in place before any scene opens, so a test only has to set reachable on
    // it. "Other" is an empty scene to go to before "Loading" is opened again.
    LoadingScreenTest() {
        platform::Current().device = device;
        RegisterLoadingScene(app.App().Scenes());
        app.App().Scenes().Register("Other", [](engine::Scene&) {});
        LoadingScreen::UseFlows(LoadingFlows::For<CountingFlow>(
            [this](FlowManager& manager) {
                manager.RegisterBuilder<CountingFlow>(std::make_shared<CountingBuilder>(counts));
            },
            [this](FlowManager&) { ++dailyRegistrations; }));
    }

    // Runs two frames after asking for the scene, so that the checks right after it can already
    // see the flow built.
    void Open() {
        (void)app.App().Scenes().LoadScene(std::string(ScenesList::Loading));
        app.Frames(2);
    }

    GameData Progress() {
        GameData data;
        bool read = false;
        // The coroutine takes pointers as parameters and captures nothing: parameters are kept in
        // its frame, while captures would live in the lambda, a temporary that is gone once this
        // statement ends. The wait below lets the task fill in both locals before they are used.
        app.App().Tasks().Start([](GameData* out, bool* read) -> engine::Task<> {
            *out = (co_await Storage::GetRepository<GameDataRepository>())->Data();
            *read = true;
        }(&data, &read));
        EXPECT_TRUE(app.WaitUntil([&] { return read; }));
        return data;
    }

    engine::TestApp app;
    std::shared_ptr<platform::FakeDevice> device = std::make_shared<platform::FakeDevice>();
    Counts counts;
    int dailyRegistrations = 0;
};

TEST_F(LoadingScreenTest, OfflineItRunsTheMainFlowAfterASecondAndFixesTheLevelOrderOnce) {
    device->reachable = false;
    Open();
    EXPECT_EQ(counts.built, 1) << "making the main flow the default builds it at once";
    EXPECT_EQ(dailyRegistrations, 1);
    app.Wait(engine::Seconds(0.9));
    EXPECT_EQ(counts.started, 0) << "a second passes first";
    // Then the record is read (on a worker) and fixed before the flow runs.
    ASSERT_TRUE(app.WaitUntil([&] { return counts.started == 1; }));
    EXPECT_EQ(counts.preloaded, 0) << "nothing is preloaded offline";
    GameData fixed = Progress();
    EXPECT_TRUE(fixed.isRestart);
    EXPECT_EQ(fixed.levelOrder, RemoteGameConfig::Data().LevelsOrder);

    // A later opening online neither changes the fixed name nor keeps the old flows.
    device->reachable = true;
    // A different name in the configuration makes a second fixing visible: were the order taken
    // again at the next opening, the last check would read "order_other.json" instead of the first
    // name.
    ConfigData other = RemoteGameConfig::Data();
    other.LevelsOrder = "order_other.json";
    RemoteGameConfig::SetData(other);
    auto before = LoadingScreen::CurrentFlowManager();
    (void)app.App().Scenes().LoadScene("Other");
    app.Frames(2);
    Open();
    ASSERT_TRUE(app.WaitUntil([&] { return counts.started == 2; }));
    EXPECT_NE(LoadingScreen::CurrentFlowManager(), before);
    // The tallies are totals over both openings: two flows built and started, one stopped and
    // disposed as it was replaced, and one preload, which belongs to the online opening since the
    // count was 0 after the offline one.
    EXPECT_EQ(counts.stopped, 1);
    EXPECT_EQ(counts.disposed, 1) << "the old main flow is completed";
    EXPECT_EQ(counts.built, 2);
    EXPECT_EQ(counts.preloaded, 1);
    EXPECT_EQ(Progress().levelOrder, fixed.levelOrder);
}

}  // namespace
}  // namespace hm
