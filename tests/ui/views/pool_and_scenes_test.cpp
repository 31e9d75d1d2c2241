/*
 * Covers the element pool, the factory that copies templates by class, and the scene change of
 * UIManager. The fixture keeps its templates under an inactive node and registers a pool asset
 * that refers to them, which Pool::Init turns into ready copies. Refused requests return null and
 * leave a log line or nothing at all, so several checks compare the captured log as a whole, order
 * included.
 */
#include <gtest/gtest.h>

#include "engine/host/headless/headless_host.h"
#include "engine/log/log.h"
#include "foundation/lifecycle/settings_assets.h"
#include "ui/views/pool.h"
#include "ui/views/pool_factory.h"
#include "ui/views/ui_manager.h"

namespace hm {
namespace {

class Blocker : public engine::ComponentBase<Blocker, Element>, public IReceiveble {
public:
    // Counts how often the pool hands this element out.
    void OnReceive() override { ++received; }
    int received = 0;
};
// Has no template of its own, and so shows that a template of the base class does not answer for a
// derived one.
class WideBlocker : public engine::ComponentBase<WideBlocker, Blocker> {};

class PoolTest : public ::testing::Test {
protected:
    PoolTest() {
        engine::Log::SetSink(
            [this](engine::LogLevel, std::string_view text) { logged.emplace_back(text); });
        engine::Node& templates = runtime.Scenes().PersistentScene().CreateRoot("Templates");
        templates.SetActive(false);
        templatesRoot = &templates;
        engine::Node& blocker = templates.AddChild("Blocker");
        blocker.AddComponent<Blocker>();
        engine::Node& plain = templates.AddChild("Plain");
        // Capturing these references binds to the nodes themselves, which the scene holds, so the
        // loader may run after the constructor has returned.
        SettingsAssets::Register<Pool>("UI/Pool", [&blocker, &plain] {
            auto pool = std::make_shared<Pool>();
            pool->_objects = {{&blocker, 3}, {&plain, 2}};
            return pool;
        });
    }
    // The sink writes into this fixture and has to go before the list does.
    ~PoolTest() override { engine::Log::SetSink({}); }

    std::vector<std::string> logged;
    engine::Node* templatesRoot = nullptr;
    engine::HeadlessHost host;
    engine::Runtime runtime{host, {}};
};

TEST_F(PoolTest, AdvanceCopiesAreHandedOutLastFirstThenNewOnesAreMade) {
    Pool::Init();
    EXPECT_EQ(Pool::Root().ChildCount(), 3u);  // the entry without an element is skipped
    engine::Node& screen = runtime.Scenes().PersistentScene().CreateRoot("Screen");
    // The third of three copies, which the pool should hand out first.
    engine::Node* lastMade = Pool::Root().Child(2);
    std::vector<Blocker*> taken;
    taken.reserve(4);
    // Three copies are ready, so the fourth request has to make one.
    for (int i = 0; i < 4; ++i) taken.push_back(Pool::Get<Blocker>(screen));
    EXPECT_EQ(&taken[0]->GetNode(), lastMade);
    EXPECT_EQ(Pool::Root().ChildCount(), 0u);
    EXPECT_EQ(screen.ChildCount(), 4u);
    // The element made on demand is told of its handing out just like a pooled one.
    EXPECT_EQ(taken[3]->received, 1);
    Pool::Release(taken[1]);
    // The element released last is the next one out, so the same pointer comes back.
    EXPECT_EQ(Pool::Get<Blocker>(screen), taken[1]);
    // A null release is logged and otherwise ignored.
    Pool::Release<Blocker>(nullptr);
    EXPECT_EQ(Pool::Get<WideBlocker>(screen), nullptr);
    EXPECT_EQ(logged, (std::vector<std::string>{"[Pool] Try to release empty object. Abort",
                                                "[Pool] Missing reference on object WideBlocker"}));
}

TEST_F(PoolTest, TheFactoryKeepsTheFirstTemplateOfAClassAndForgetsItOnUnregister) {
    engine::Node& templates = *templatesRoot;
    auto* first = templates.Child(0)->GetComponent<Blocker>();
    engine::Node& second = templates.AddChild("SecondBlocker");
    auto& other = second.AddComponent<Blocker>();

    PoolFactory factory;
    factory.Register(*first);
    // The second registration is refused with a log line and does not replace the first.
    factory.Register(other);
    EXPECT_EQ(
        logged,
        (std::vector<std::string>{"[Pool] Poolable objects with type Blocker already registered"}));
    Blocker* made = factory.Create<Blocker>();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->GetNode().Name(), "Blocker") << "a copy of the first template";
    EXPECT_EQ(factory.Create<WideBlocker>(), nullptr) << "only the exact class counts";

    engine::Node& screen = runtime.Scenes().PersistentScene().CreateRoot("Screen");
    // Instantiate copies the node it is given, whatever is registered, and returns null if that
    // node lacks the exact class.
    EXPECT_NE(factory.Instantiate<Blocker>(second, screen), nullptr);
    EXPECT_EQ(factory.Instantiate<WideBlocker>(second, screen), nullptr);

    factory.Unregister<Blocker>();
    EXPECT_EQ(factory.Create<Blocker>(), nullptr);
}

class CountingManager : public IViewManager {
public:
    engine::Task<> Reset() override {
        ++resets;
        // Finishes at once, so the reset does not hold up the scene change.
        co_return;
    }
    void OnSceneSwitched(engine::Camera*) override {}
    int resets = 0;
};

TEST_F(PoolTest, OpenSceneResetsEveryManagerLoadsAndEndsTheTransition) {
    CountingManager manager;
    UIManager::RegisterViewManager(manager);
    bool switched = false;
    auto subscription = UIManager::SceneSwitched().Subscribe([&] { switched = true; });
    runtime.Scenes().Register("Loading", [](engine::Scene&) {});
    UIManager::OpenScene("Loading");
    // OpenScene only begins the change; the reset and the loading take place in the frames below.
    EXPECT_TRUE(UIManager::IsTransition());
    for (int i = 0; i < 3; ++i) runtime.Frame();
    EXPECT_EQ(manager.resets, 1);
    EXPECT_EQ(runtime.Scenes().ActiveScene()->Name(), "Loading");
    EXPECT_TRUE(switched);
    EXPECT_FALSE(UIManager::IsTransition());
    // The scene's builder adds nothing, so there is an active scene while OpenedScene stays null.
    EXPECT_EQ(UIManager::OpenedScene(), nullptr);
}

}  // namespace
}  // namespace hm
