/*
 * Runs the popup service with a canvas, a dimming background and a pool holding one input blocker.
 * Closed popups wait under the service's "Pool" node and open ones sit under "Views", covered ones
 * included. Opening a popup borrows the blocker for the animation and fades the background in, and
 * closing the last one fades it out. Steps are 50 ms, so frame counts translate directly into
 * points within the animations. The parameterised test removes the service halfway through one.
 */
#include "ui/views/popup_manager.h"

#include <gtest/gtest.h>

#include "engine/host/headless/headless_host.h"
#include "engine/tween/tween_system.h"
#include "foundation/lifecycle/settings_assets.h"
#include "support/engine/step_frames.h"

namespace hm {
namespace {

using namespace std::chrono_literals;

// Fills its whole rectangle with one colour, which lets the tests read the background's alpha.
class Solid : public engine::ComponentBase<Solid, engine::Graphic> {
protected:
    void PopulateMesh(engine::Mesh& mesh) override {
        mesh.AddRect(Transform().LocalRect(), engine::Color32::From(GetColor()));
    }
};

// A button without input handling: a test raises the click itself.
class Clicker : public engine::ComponentBase<Clicker>, public IClickSource {
public:
    engine::Event<>& ClickEvent() override { return click; }
    engine::Event<> click;
};

class PausePopup : public engine::ComponentBase<PausePopup, PopupWithResult<int>> {};
class ShopPopup : public engine::ComponentBase<ShopPopup, Popup<>> {};

class PopupManagerTest : public ::testing::Test {
protected:
    PopupManagerTest() {
        runtime.AddSystem<engine::UISystem>(runtime);
        engine::TweenSystem::Install(runtime);
        engine::Scene& scene = runtime.Scenes().PersistentScene();
        engine::Node& templates = scene.CreateRoot("Templates");
        templates.SetActive(false);
        // Stays open to the end of the constructor, so the close button, the background's fields
        // and the popup list are all in place when it closes.
        engine::SceneManager::BuildBatch batch(runtime.Scenes());
        templates.AddChild("Blocker").AddComponent<Blocker>();
        engine::Node& blocker = *templates.Find("Blocker");
        blocker.AddComponent<Solid>().SetColor(engine::Color::Clear());
        SettingsAssets::Register<Pool>("UI/Pool", [&blocker] {
            auto pool = std::make_shared<Pool>();
            // A single copy, so one animation is enough to empty the pool.
            pool->_objects = {{&blocker, 1}};
            return pool;
        });
        Pool::Init();
        engine::Node& pause = templates.AddChild("Pause");
        pause.AddComponent<PausePopup>();
        engine::Node& pauseWide = templates.AddChild("PauseWide");
        pauseWide.AddComponent<PausePopup>();
        engine::Node& shop = templates.AddChild("Shop");
        shop.AddComponent<ShopPopup>();
        auto& close = shop.AddChild("Close").AddComponent<Clicker>();
        shop.GetComponent<ShopPopup>()->ButtonClose = &close;

        engine::Node& service = scene.CreateRoot("Popups");
        service.AddComponent<engine::Canvas>();
        engine::Node& dim = service.AddChild("Dim");
        dim.Transform().Stretch();
        dimImage = &dim.AddComponent<Solid>();
        dimImage->SetColor(engine::Color::Black());
        backgroundTap = &dim.AddComponent<Clicker>();
        auto& popupBlocker = dim.AddComponent<PopupBlocker>();
        popupBlocker._image = dimImage;
        popupBlocker._button = backgroundTap;
        manager = &service.AddComponent<PopupManager>();
        // Pause has a default and a wide layout but no tall one; Shop has the default alone.
        manager->_popups = {{&pause, {}, &pauseWide}, {&shop, {}, {}}};
    }
    void Frames(int count) { engine::StepFrames(host, runtime, count, 50ms); }
    engine::Node& Views() { return *PopupManager::Transform()->Find("Views"); }

    engine::HeadlessHost host{{.width = 1080, .height = 1920}};
    engine::Runtime runtime{host, {}};
    PopupManager* manager = nullptr;
    Solid* dimImage = nullptr;
    Clicker* backgroundTap = nullptr;
};

TEST_F(PopupManagerTest, BackgroundDimsForTheFirstPopupAndClearsAfterTheLast) {
    EXPECT_EQ(PopupManager::Open<PausePopup>(), nullptr);  // the service starts a frame later
    Frames(1);
    auto pause = PopupManager::OpenWithResult<PausePopup, int>();
    Frames(1);
    // IsProcessing is false while a popup animates and true once it is up, the reverse of what the
    // name suggests.
    EXPECT_FALSE(PopupManager::IsProcessing());
    Frames(8);  // 0.4 s: the popup is up (0.3 s), the background still fading (0.5 s)
    EXPECT_TRUE(PopupManager::IsProcessing());
    EXPECT_GT(dimImage->Alpha(), 0.1f);
    EXPECT_LT(dimImage->Alpha(), 0.4f);
    Frames(10);
    EXPECT_FLOAT_EQ(dimImage->Alpha(), 0.4f);

    PopupManager::Open<ShopPopup>();
    Frames(20);
    EXPECT_EQ(Views().ChildCount(), 2u);  // the covered popup stays in the container
    EXPECT_FLOAT_EQ(dimImage->Alpha(), 0.4f);

    backgroundTap->click.Raise();  // a tap on the background closes the top popup
    Frames(20);
    EXPECT_EQ(Views().ChildCount(), 1u);
    // The popup that was covered is back at full scale.
    EXPECT_FLOAT_EQ(Views().Child(0)->Transform().LocalScale().x, 1);

    // Starts at -1 so that the default result of 0 can be told from no answer.
    int answer = -1;
    engine::TaskScope scope;
    // The handle is passed as an argument, so the coroutine holds its own share of it while it
    // waits.
    scope.Start(
        [](std::shared_ptr<ViewManager::IContext<int>> pause, int& answer) -> engine::Task<> {
            answer = co_await pause->WaitForResult();
        }(pause, answer));
    PopupManager::CloseLast();
    Frames(20);
    // Nothing set a result, so the waiter receives the default int once the popup is closed.
    EXPECT_EQ(answer, 0);
    EXPECT_EQ(Views().ChildCount(), 0u);
    EXPECT_FLOAT_EQ(dimImage->Alpha(), 0);
    // The background is switched off as well as transparent.
    EXPECT_FALSE(dimImage->Enabled());
    EXPECT_EQ(PopupManager::TopPopup(), nullptr);
}

TEST_F(PopupManagerTest, CloseButtonClosesThePopupAndWideScreensTakeTheWideLayout) {
    Frames(1);
    // The pointer stays good after opening, since the service moves this same node between its
    // containers.
    auto* shop = PopupManager::Transform()->Find("Pool")->Find("Shop");
    ASSERT_NE(shop, nullptr);
    PopupManager::Open<ShopPopup>();
    Frames(10);
    shop->Find("Close")->GetComponent<Clicker>()->click.Raise();
    Frames(10);
    EXPECT_EQ(PopupManager::TopPopup(), nullptr);
    // Built at 1080x1920 (0.5625): the default layout, not the wide one.
    EXPECT_NE(PopupManager::Transform()->Find("Pool")->Find("Pause"), nullptr);

    // Width over height is 1, above the limit of 0.6, so the wide layout is chosen.
    host.Resize(1000, 1000);
    Frames(1);
    ViewSource source{nullptr, nullptr, nullptr};
    engine::Node& tall = runtime.Scenes().PersistentScene().CreateRoot("Tall");
    engine::Node& wide = runtime.Scenes().PersistentScene().CreateRoot("Wide");
    engine::Node& fallback = runtime.Scenes().PersistentScene().CreateRoot("Default");
    source = {&fallback, &tall, &wide};
    EXPECT_EQ(source.GetView(), &wide);
    host.Resize(600, 1000);  // exactly 0.6 is tall
    Frames(1);
    EXPECT_EQ(source.GetView(), &tall);
    // With no tall layout a tall screen takes the default one.
    source._tall = nullptr;
    EXPECT_EQ(source.GetView(), &fallback);
}

// The player may quit, or the layer go, while a popup opens or closes: the animation's end then
// runs as the layer goes, and must neither touch the input blocker it borrowed once that is gone
// nor hand a doomed blocker back to the pool.
struct LayerGoing {
    const char* name;
    bool closing;           // mid-close rather than mid-open
    bool unloadEverything;  // the whole game ends, rather than the layer alone
};
// GoogleTest finds this by argument lookup, so it must stay in the namespace of LayerGoing;
// without it a failure would print the parameter's raw bytes.
void PrintTo(const LayerGoing& going, std::ostream* out) {
    *out << going.name;
}
class PopupLayerGoingTest : public PopupManagerTest,
                            public ::testing::WithParamInterface<LayerGoing> {};

TEST_P(PopupLayerGoingTest, MidAnimationLeavesThePoolSound) {
    Frames(1);
    PopupManager::Open<PausePopup>();
    if (GetParam().closing) {
        // Half a second, enough for the popup to be fully up, so that what follows is cut off in
        // its closing animation.
        Frames(10);
        PopupManager::CloseLast();
    }
    Frames(2);  // 0.1 s into a 0.3 s animation: the blocker is out of the pool
    // Makes sure the animation is still running; otherwise the rest would pass without testing
    // anything.
    ASSERT_FALSE(PopupManager::IsProcessing());
    if (GetParam().unloadEverything) {
        runtime.Scenes().UnloadAll();
    } else {
        PopupManager::Transform()->Destroy();
        Frames(1);
        // The blocker went with the layer: the pool keeps no dead one and makes a fresh one.
        for (const auto& pooled : Pool::Root().Children()) EXPECT_FALSE(pooled->IsDestroyed());
        engine::Node& screen = runtime.Scenes().PersistentScene().CreateRoot("Screen");
        // The pool's one copy went down with the layer, so this has to be a new, living element
        // placed under the screen.
        Blocker* blocker = Pool::Get<Blocker>(screen);
        ASSERT_NE(blocker, nullptr);
        EXPECT_FALSE(blocker->GetNode().IsDestroyed());
        EXPECT_EQ(&blocker->GetNode(), screen.Child(0));
    }
    EXPECT_EQ(PopupManager::Instance(), nullptr);
    // Gives anything left over from the animation a chance to run while the test can still fail.
    Frames(2);
}

INSTANTIATE_TEST_SUITE_P(Cases, PopupLayerGoingTest,
                         ::testing::Values(LayerGoing{"OpeningLayerDestroyed", false, false},
                                           LayerGoing{"ClosingLayerDestroyed", true, false},
                                           LayerGoing{"OpeningGameEnds", false, true},
                                           LayerGoing{"ClosingGameEnds", true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace hm
