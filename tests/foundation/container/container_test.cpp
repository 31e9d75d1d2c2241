#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/host/headless/headless_host.h"
#include "foundation/container/scene_context.h"

namespace hm {
namespace {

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
    std::shared_ptr<Queue> queue;
};

class ContainerTest : public ::testing::Test {
protected:
    ContainerTest() {
        journal = &lines;
        engine::Log::SetSink(
            [this](engine::LogLevel, std::string_view text) { logged.emplace_back(text); });
    }
    ~ContainerTest() override {
        runtime.reset();
        engine::Log::SetSink({});
        journal = nullptr;
    }
    // A first scene whose host runs the installers in the given order.
    QueueInstaller& Build(bool reachabilityFirst) {
        engine::Scene& scene = runtime->Scenes().PersistentScene();
        engine::Node& node = scene.CreateRoot("Context");
        engine::SceneManager::BuildBatch batch(runtime->Scenes());
        auto& reachability = node.AddComponent<ReachabilityInstaller>();
        auto& queue = node.AddComponent<QueueInstaller>();
        auto& host = node.AddComponent<SceneContext>();
        host.monoInstallers =
            reachabilityFirst ? std::vector<engine::Ref<ComponentInstaller>>{&reachability, &queue}
                              : std::vector<engine::Ref<ComponentInstaller>>{&queue, &reachability};
        return queue;
    }

    std::vector<std::string> lines, logged;
    engine::HeadlessHost host;
    std::unique_ptr<engine::Runtime> runtime =
        std::make_unique<engine::Runtime>(host, engine::RuntimeOptions{});
};

TEST_F(ContainerTest, ServicesStartOnTheFirstFrameTickAndEndWithTheirHost) {
    QueueInstaller& installer = Build(true);
    std::shared_ptr<Queue> queue = installer.queue;
    EXPECT_TRUE(lines.empty());
    for (int i = 0; i < 3; ++i) runtime->Frame();
    EXPECT_EQ(lines, (std::vector<std::string>{"reachability start", "queue start"}));
    EXPECT_EQ(queue->ticks, 3);  // started before the first frame's tick
    installer.GetNode().Destroy();
    runtime->Frame();
    EXPECT_EQ(lines.back(), "queue end");
    EXPECT_TRUE(logged.empty());
}

TEST_F(ContainerTest, InstallersOutOfOrderPassNoneOnAndNameTheMissingType) {
    Build(false);
    runtime->Frame();
    EXPECT_EQ(lines.back(), "reachability start");
    EXPECT_EQ(lines.front(), "queue without reachability start");
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_EQ(logged[0],
              "Can't find instance of type= Reachability. Check all installers and their order");
}

TEST_F(ContainerTest, LookupIsByExactType) {
    BaseContainer container;
    container.AddInstance(std::make_shared<Reachability>());
    EXPECT_NE(container.GetInstance<Reachability>(), nullptr);
    EXPECT_EQ(container.GetInstance<Service>(), nullptr);
}

}  // namespace
}  // namespace hm
