/*
 * Checks how a scene context runs its installers and how the services they add are started, ticked
 * and disposed. Installers put small test services into the container, and each service writes its
 * start and end to a journal that points at the fixture's own lines. The builders put the
 * installers and the context on one node, and the tests then run frames by hand and compare the
 * journal, the captured log and the tick counts.
 */
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/host/headless/headless_host.h"
#include "foundation/container/scene_context.h"

namespace hm {
namespace {

// Services are made inside installers and have no way to the fixture, so they write through this
// pointer. It is set only while a ContainerTest exists, and a service must not start or end
// outside that time.
std::vector<std::string>* journal = nullptr;

class Service : public IContainerMember {
public:
    explicit Service(std::string name) : name(std::move(name)) {}
    void Initialization() override { journal->push_back(name + " start"); }
    void Dispose() override { journal->push_back(name + " end"); }
    std::string name;
};
class Reachability : public Service {
public:
    Reachability() : Service("reachability") {}
};
class Queue : public Service, public ITickable {
public:
    // The dependency is only tested, not kept: its absence shows up in the name, and so in each
    // journal line of the queue.
    explicit Queue(std::shared_ptr<Reachability> needed)
        : Service(needed ? "queue" : "queue without reachability") {}
    void Tick() override { ++ticks; }
    int ticks = 0;
};

class ReachabilityInstaller
    : public engine::ComponentBase<ReachabilityInstaller, ComponentInstaller> {
public:
    void InstallBindings(IContainer& container) override {
        container.AddInstance(std::make_shared<Reachability>());
    }
};
class QueueInstaller : public engine::ComponentBase<QueueInstaller, ComponentInstaller> {
public:
    void InstallBindings(IContainer& container) override {
        queue = std::make_shared<Queue>(container.GetInstance<Reachability>());
        container.AddInstance(queue);
    }
    // Stays null until InstallBindings has run, which is how a test can tell that this installer
    // was never reached.
    std::shared_ptr<Queue> queue;
};

// Its first tick throws, and so does its start when asked to.
class Faulty : public Service, public ITickable {
public:
    explicit Faulty(bool failStart) : Service("faulty"), failStart(failStart) {}
    void Initialization() override {
        if (failStart) throw std::runtime_error("no start");
        Service::Initialization();
    }
    void Tick() override {
        // The count goes up before the throw, so the second call sees 1 and passes.
        if (ticks++ == 0) throw std::runtime_error("bad tick");
    }
    bool failStart;
    int ticks = 0;
};
class FaultyInstaller : public engine::ComponentBase<FaultyInstaller, ComponentInstaller> {
public:
    void InstallBindings(IContainer& container) override {
        if (failInstall) throw std::runtime_error("no install");
        container.AddInstance(std::make_shared<Faulty>(failStart));
    }
    bool failInstall = false, failStart = false;
};

class ContainerTest : public ::testing::Test {
protected:
    ContainerTest() {
        journal = &lines;
        engine::Log::SetSink(
            [this](engine::LogLevel, std::string_view text) { logged.emplace_back(text); });
    }
    ~ContainerTest() override {
        // The runtime goes first, because ending it can dispose services, which still write to the
        // journal and may log. Only then are the sink, which captures this fixture, and the
        // journal pointer cleared.
        runtime.reset();
        engine::Log::SetSink({});
        journal = nullptr;
    }
    // A first scene whose host runs the installers in the given order.
    QueueInstaller& Build(bool reachabilityFirst) {
        engine::Scene& scene = runtime->Scenes().PersistentScene();
        engine::Node& node = scene.CreateRoot("Context");
        // The batch stays open until the function returns, so the installer list is filled in
        // before it closes. The installers have run by the time the caller has the result: the
        // tests read the queue from it before any frame.
        engine::SceneManager::BuildBatch batch(runtime->Scenes());
        auto& reachability = node.AddComponent<ReachabilityInstaller>();
        auto& queue = node.AddComponent<QueueInstaller>();
        auto& host = node.AddComponent<SceneContext>();
        // The order of this list decides the order of installation, not the order in which the
        // components were added to the node.
        host.monoInstallers =
            reachabilityFirst ? std::vector<engine::Ref<ComponentInstaller>>{&reachability, &queue}
                              : std::vector<engine::Ref<ComponentInstaller>>{&queue, &reachability};
        return queue;
    }

    // Reachability, the faulty service, then the queue.
    QueueInstaller& BuildWithFault(bool failInstall, bool failStart) {
        engine::Node& node = runtime->Scenes().PersistentScene().CreateRoot("Context");
        engine::SceneManager::BuildBatch batch(runtime->Scenes());
        auto& reachability = node.AddComponent<ReachabilityInstaller>();
        auto& faulty = node.AddComponent<FaultyInstaller>();
        faulty.failInstall = failInstall;
        faulty.failStart = failStart;
        auto& queue = node.AddComponent<QueueInstaller>();
        node.AddComponent<SceneContext>().monoInstallers = {&reachability, &faulty, &queue};
        return queue;
    }

    std::vector<std::string> lines, logged;
    engine::HeadlessHost host;
    std::unique_ptr<engine::Runtime> runtime =
        std::make_unique<engine::Runtime>(host, engine::RuntimeOptions{});
};

TEST_F(ContainerTest, ServicesStartOnTheFirstFrameTickAndEndWithTheirHost) {
    QueueInstaller& installer = Build(true);
    // A shared copy keeps the queue readable after the node and its installer are destroyed below.
    std::shared_ptr<Queue> queue = installer.queue;
    EXPECT_TRUE(lines.empty());
    for (int i = 0; i < 3; ++i) runtime->Frame();
    EXPECT_EQ(lines, (std::vector<std::string>{"reachability start", "queue start"}));
    EXPECT_EQ(queue->ticks, 3);  // started before the first frame's tick
    // The services end with the node that carries the context; the frame after it lets the
    // destruction take effect.
    installer.GetNode().Destroy();
    runtime->Frame();
    EXPECT_EQ(lines.back(), "queue end");
    EXPECT_TRUE(logged.empty());
}

TEST_F(ContainerTest, InstallersOutOfOrderPassNoneOnAndNameTheMissingType) {
    Build(false);
    runtime->Frame();
    EXPECT_EQ(lines.back(), "reachability start");
    // The queue is still built and started with a null dependency. It also starts first, since
    // services start in the order they were added.
    EXPECT_EQ(lines.front(), "queue without reachability start");
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_EQ(logged[0],
              "Can't find instance of type= Reachability. Check all installers and their order");
}

// A failure ends that pass over the rest and is logged; the game goes on, and every frame
// ticks the list again from its start.
TEST_F(ContainerTest, AFailingStepEndsOnlyThatPassAndIsLogged) {
    struct Case {
        bool failInstall, failStart;
        std::vector<std::string> started;
        const char* error;
    };
    const Case cases[] = {
        {true, false, {"reachability start"}, "An installer failed: no install"},
        {false, true, {"reachability start"}, "A service's Initialization failed: no start"},
        {false,
         false,
         {"reachability start", "faulty start", "queue start"},
         "A service's Tick failed: bad tick"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.error);
        // The old application ends before the journal and log are cleared, so that the end lines
        // of its services don't leak into the next case. The host is shared by all three.
        runtime.reset();
        lines.clear();
        logged.clear();
        runtime = std::make_unique<engine::Runtime>(host, engine::RuntimeOptions{});
        std::shared_ptr<Queue> queue = BuildWithFault(c.failInstall, c.failStart).queue;
        runtime->Frame();
        EXPECT_EQ(lines, c.started);
        ASSERT_FALSE(logged.empty());
        // Only the first message is compared, because a case can log more: after a failed start,
        // the faulty service is still ticked and its first tick throws as well.
        EXPECT_EQ(logged.front(), c.error);
        if (c.failInstall) {
            // The installer before the failing one keeps its effect, so reachability still starts.
            EXPECT_EQ(queue, nullptr) << "the installers after the failing one do not run";
            continue;
        }
        ASSERT_NE(queue, nullptr);
        EXPECT_EQ(queue->ticks, 0) << "the failing tick ends the first frame's pass";
        runtime->Frame();
        // The second frame's pass gets beyond the faulty service and reaches the queue. This holds
        // in the failed-start case too, where the queue was never started but is ticked all the
        // same.
        EXPECT_EQ(queue->ticks, 1);
    }
}

TEST_F(ContainerTest, LookupIsByExactType) {
    BaseContainer container;
    container.AddInstance(std::make_shared<Reachability>());
    EXPECT_NE(container.GetInstance<Reachability>(), nullptr);
    // Reachability derives from Service, yet asking for the base finds nothing: an instance is
    // found under the type it was added as.
    EXPECT_EQ(container.GetInstance<Service>(), nullptr);
}

}  // namespace
}  // namespace hm
