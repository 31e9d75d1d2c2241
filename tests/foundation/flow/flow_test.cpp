/*
 * Checks how flows are built, paused, resumed and disposed, how a runner swaps screens, and how a
 * view root finds its views. The test flows and screens write each step to a journal that points
 * at the fixture's lines, so most tests compare an exact sequence of calls. Their coroutines
 * finish without waiting, which lets the tests check results straight after a call, with no frames
 * in between.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/host/headless/headless_host.h"
#include "foundation/flow/flow_manager.h"
#include "foundation/flow/module.h"

namespace hm {
namespace {

using engine::Task;

// Valid only while a FlowTest exists. Managers and runners are locals of the test bodies, so they
// are gone before the fixture clears this pointer.
std::vector<std::string>* journal = nullptr;

// The number only serves to make distinct types out of one body, as the manager looks flows up by
// type: 1 is named "main", any other number "daily".
template <int N>
class TestFlow : public PermanentFlow {
public:
    using PermanentFlow::PermanentFlow;
    Task<> Start() override {
        journal->push_back(Name() + " start");
        co_return;
    }
    Task<> Stop() override {
        journal->push_back(Name() + " stop");
        co_return;
    }
    void Dispose() override { journal->push_back(Name() + " dispose"); }
    Task<> Preload(ProgressReceiver progress) override {
        // The receiver may be empty, so it is tested before the call.
        if (progress) progress(1);
        co_return;
    }
    static std::string Name() { return N == 1 ? "main" : "daily"; }
};
using MainFlow = TestFlow<1>;
using DailyFlow = TestFlow<2>;

// Counts its builds, so that a test can tell a resumed flow from a newly built one.
template <typename T>
class Builder : public FlowBuilder<T> {
public:
    std::shared_ptr<T> Build(FlowManager& manager) override {
        ++built;
        return std::make_shared<T>(manager);
    }
    int built = 0;
};

class FlowTest : public ::testing::Test {
protected:
    FlowTest() {
        journal = &lines;
        engine::Log::SetSink(
            [this](engine::LogLevel, std::string_view text) { logged.emplace_back(text); });
    }
    ~FlowTest() override {
        engine::Log::SetSink({});
        journal = nullptr;
    }
    void Frame() { runtime.Frame(); }

    std::vector<std::string> lines, logged;
    engine::HeadlessHost host;
    engine::Runtime runtime{host, {}};
};

TEST_F(FlowTest, PermanentFlowsPauseAndComeBackAsTheSameObject) {
    auto manager = FlowManager::Create();
    auto mainBuilder = std::make_shared<Builder<MainFlow>>();
    manager->RegisterBuilder<MainFlow>(mainBuilder);
    manager->RegisterBuilder<DailyFlow>(std::make_shared<Builder<DailyFlow>>());
    manager->SetDefaultFlow<MainFlow>();
    EXPECT_EQ(mainBuilder->built, 1);  // the default exists at once, not started
    auto main = manager->Cached<MainFlow>();
    manager->Run<MainFlow>();
    manager->Run<DailyFlow>();
    // Switching stops the active flow but does not dispose it, so this starts the cached object
    // again and the builder isn't asked a second time.
    manager->Run<MainFlow>();
    EXPECT_EQ(manager->Cached<MainFlow>(), main);
    EXPECT_EQ(mainBuilder->built, 1);
    EXPECT_EQ(lines, (std::vector<std::string>{"main start", "main stop", "daily start",
                                               "daily stop", "main start"}));
    lines.clear();
    manager->StopAll();
    // The active flow stops and goes; the paused one only goes (the map's order is the
    // manager's business).
    std::sort(lines.begin(), lines.end());
    EXPECT_EQ(lines, (std::vector<std::string>{"daily dispose", "main dispose", "main stop"}));
}

TEST_F(FlowTest, StoppingTheCurrentFlowHandsOverToTheDefaultAndMissingBuildersAreLogged) {
    auto manager = FlowManager::Create();
    manager->RegisterBuilder<MainFlow>(std::make_shared<Builder<MainFlow>>());
    manager->RegisterBuilder<DailyFlow>(std::make_shared<Builder<DailyFlow>>());
    manager->SetDefaultFlow<MainFlow>();
    manager->Run<DailyFlow>();
    lines.clear();
    // Unlike a switch through Run, an explicit Stop also disposes the flow, and then starts the
    // default.
    manager->Stop(manager->CurrentFlow());
    EXPECT_EQ(lines, (std::vector<std::string>{"daily stop", "daily dispose", "main start"}));

    auto bare = FlowManager::Create();
    bare->SetDefaultFlow<MainFlow>();
    bare->Run<DailyFlow>();
    // Both messages come from the manager without builders, one for each call; the first manager
    // logged nothing.
    ASSERT_EQ(logged.size(), 2u);
    // rfind with position 0 can match only at the start, so this compares a prefix and leaves the
    // rest of the message open.
    EXPECT_EQ(logged[0].rfind("No builder for default flow ", 0), 0u);
    EXPECT_EQ(logged[1].rfind("No builder for flow ", 0), 0u);
}

// Init answers what the constructor was given, which lets a test choose a screen that fails to
// become ready.
class Screen : public BaseContext<> {
public:
    Screen(std::string name, bool succeeds) : _name(std::move(name)), _succeeds(succeeds) {}
    Task<bool> Init() override {
        journal->push_back(_name + " init");
        co_return _succeeds;
    }
    void Dispose() override { journal->push_back(_name + " dispose"); }

private:
    std::string _name;
    bool _succeeds;
};

TEST_F(FlowTest, RunnerReplacesItsScreenOnlyAfterTheNewOneIsReady) {
    Runner runner(nullptr);
    std::vector<bool> answers;
    engine::TaskScope scope;
    // The references are passed as parameters, not captured: a coroutine keeps its parameters in
    // its own frame, while captures would die with the temporary lambda. The scope is declared
    // last, so it ends before the objects they refer to.
    scope.Start([](Runner& runner, std::vector<bool>& answers) -> Task<> {
        answers.push_back(co_await runner.Run(std::make_shared<Screen>("first", false)));
        answers.push_back(co_await runner.Run(std::make_shared<Screen>("second", true)));
        answers.push_back(co_await runner.Run(std::make_shared<Screen>("third", false)));
    }(runner, answers));
    // The first screen is accepted although its Init answers false, as there is none to keep. The
    // third fails with the second in place, so the second stays and is not disposed.
    EXPECT_EQ(answers, (std::vector<bool>{true, true, false}));
    EXPECT_EQ(lines, (std::vector<std::string>{"first init", "second init", "first dispose",
                                               "third init"}));
}

class LobbyView : public engine::ComponentBase<LobbyView, SceneObject> {};
class OtherView : public engine::ComponentBase<OtherView, SceneObject> {};

TEST_F(FlowTest, ViewRootFindsViewsByExactTypeAndLogsAMissingOne) {
    engine::Node& root = runtime.Scenes().PersistentScene().CreateRoot("Root");
    {
        engine::SceneManager::BuildBatch batch(runtime.Scenes());
        root.AddChild("A").AddComponent<LobbyView>();
        root.AddChild("B").AddComponent<LobbyView>();
        root.AddComponent<ViewRoot>();
    }
    auto* viewRoot = root.GetComponent<ViewRoot>();
    // With two views of the same type, the one added later is returned.
    EXPECT_EQ(viewRoot->GetObject<LobbyView>(), root.Find("B")->GetComponent<LobbyView>());
    EXPECT_EQ(viewRoot->GetObject<OtherView>(), nullptr);
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_EQ(logged[0].rfind("There is no ", 0), 0u);
}

}  // namespace
}  // namespace hm
