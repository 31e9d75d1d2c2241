/*
 * Opens, shows and closes things on the popup layer of a running app, then checks which nodes are
 * active, how opaque they are and what a point on the screen hits. The fixture installs one layer
 * that knows a single sample popup, and the tests reach it through the static calls of
 * PopupManager, TransitionManager and Pool. Shows, opens and closes are started first and then
 * given frames or time, since fades and scaling need the app to run before their end state can be
 * read.
 */
#include "look/popup_layer.h"

#include <gtest/gtest.h>

#include "engine/ui/canvas_group.h"
#include "foundation/lifecycle/loading_screen.h"
#include "look/kit.h"
#include "look/look_fixture.h"

namespace hm::look {
namespace {

// Adds nothing to Popup<>; the type itself is what Open<SamplePopup>() asks for.
class SamplePopup : public engine::ComponentBase<SamplePopup, Popup<>> {};

class PopupLayerTest : public LookTest {
protected:
    PopupLayerTest() {
        engine::Scene& scene = app.App().Scenes().PersistentScene();
        engine::Node& originals = scene.CreateRoot("Originals");
        // Switched off so that the popup built under it is neither drawn nor tapped. The tests
        // look for opened popups under the layer's "Views" instead.
        originals.SetActive(false);
        engine::Node* popup = nullptr;
        {
            // The inner block ends the batch before InstallPopupLayer receives the popup; the
            // pointer is declared outside so that it outlives the block.
            engine::SceneManager::BuildBatch batch(app.App().Scenes());
            auto frame = PopupFrame(originals, "Sample", {.title = "pause_title"});
            auto& component = frame.root.AddComponent<SamplePopup>();
            component.ButtonClose = frame.close;
            popup = &frame.root;
        }
        manager = &InstallPopupLayer(scene, {{popup, {}, {}}});
        Pool::Init();
        app.Frames(2);
    }
    engine::Node& Layer() { return *PopupManager::Transform(); }

    PopupManager* manager = nullptr;
};

TEST_F(PopupLayerTest, TheOverlayStartsHiddenUnderThePopupsAndShowsAndHides) {
    LoadingScreenClock* overlay = TransitionManager::ClockScreen();
    ASSERT_NE(overlay, nullptr);
    app.Wait(std::chrono::milliseconds(300));
    EXPECT_FALSE(overlay->GetNode().ActiveSelf());
    // The overlay's manager is the layer's first child: popups and the dim draw above it.
    EXPECT_EQ(Layer().Child(0)->GetComponent<TransitionManager>() != nullptr, true);
    EXPECT_EQ(overlay->GetNode().Parent(), Layer().Child(0));
    EXPECT_FALSE(PopupManager::BackKeyBlocked());

    engine::TaskScope scope;
    bool shown = false;
    // The overlay and the flag are passed as arguments, not captured: a coroutine keeps its
    // parameters in its own frame, while captures would go with the temporary lambda at the end of
    // this statement.
    scope.Start([](LoadingScreenClock& overlay, bool& shown) -> engine::Task<> {
        co_await overlay.Show();
        shown = true;
    }(*overlay, shown));
    // No frame has run since Start, so Show must switch the node on and stop zoom gestures before
    // it first waits. Only the fade takes time.
    EXPECT_TRUE(overlay->GetNode().ActiveSelf());
    EXPECT_FALSE(LoadingScreenClock::ZoomGesturesAllowed());
    EXPECT_TRUE(app.WaitUntil([&] { return shown; }));
    EXPECT_FLOAT_EQ(overlay->_canvasGroup->Alpha(), 1);
    EXPECT_TRUE(PopupManager::BackKeyBlocked());
    // It covers the screen and takes the taps meant for what lies under it.
    auto hits = app.Ui().RaycastAll({540, 960});
    // The first hit is the topmost one. It may be the overlay's node or something inside it, so
    // both are accepted below.
    ASSERT_FALSE(hits.empty());
    EXPECT_TRUE(hits.front()->GetNode().IsChildOf(overlay->GetNode()) ||
                &hits.front()->GetNode() == &overlay->GetNode());

    scope.Start(overlay->Hide());
    // Nothing waits on Hide here, so this pause has to outlast its fade.
    app.Wait(std::chrono::milliseconds(300));
    EXPECT_FALSE(overlay->GetNode().ActiveSelf());
    EXPECT_TRUE(LoadingScreenClock::ZoomGesturesAllowed());
    EXPECT_FALSE(PopupManager::BackKeyBlocked());
}

TEST_F(PopupLayerTest, APopupDimsTheScreenAndATapOnTheDimClosesIt) {
    engine::Node& dim = *Layer().Find("Dim");
    auto* image = dim.GetComponent<engine::Image>();
    EXPECT_FALSE(image->Enabled());  // faded out, it catches nothing
    auto handle = PopupManager::Open<SamplePopup>();
    ASSERT_NE(handle, nullptr);
    app.Wait(std::chrono::milliseconds(600));
    EXPECT_TRUE(image->Enabled());
    EXPECT_NEAR(image->Alpha(), CurrentTheme().dimAlpha, 0.01);
    EXPECT_EQ(PopupManager::TopPopup(), handle);
    EXPECT_TRUE(PopupManager::IsProcessing());  // the blocker is back in the pool

    // A tap on the paper is the popup's own; a tap beside it closes it.
    engine::Node& views = *Layer().Find("Views");
    ASSERT_EQ(views.ChildCount(), 1u);
    app.TapAt(Middle(*views.Child(0)->Find("Panel")));
    // Gives a close set off by the tap time to take effect, so that an unchanged top popup shows
    // the tap was ignored.
    app.Wait(std::chrono::milliseconds(700));
    EXPECT_EQ(PopupManager::TopPopup(), handle);
    // Near the corner of the 1080 by 1920 screen, away from the panel.
    app.TapAt({20, 20});
    app.Wait(std::chrono::milliseconds(1000));  // the scale-down, then the dim's fade
    EXPECT_EQ(PopupManager::TopPopup(), nullptr);
    EXPECT_EQ(views.ChildCount(), 0u);
    EXPECT_NEAR(image->Alpha(), 0, 0.01);
    EXPECT_FALSE(image->Enabled());
}

TEST_F(PopupLayerTest, ThePoolHandsOutTheInputBlockerThatCatchesTaps) {
    Blocker* blocker = Pool::Get<Blocker>(Layer());
    ASSERT_NE(blocker, nullptr);
    app.Frames(1);
    // The blocker has to stretch over the whole screen; a smaller one would let taps through at
    // its edges.
    EXPECT_EQ(blocker->WorldRect().Size(), (engine::Vec2{1080, 1920}));
    auto hits = app.Ui().RaycastAll({540, 960});
    ASSERT_FALSE(hits.empty());
    EXPECT_EQ(&hits.front()->GetNode(), &blocker->Transform());
    // The test took the blocker from the pool itself, so it has to give it back.
    Pool::Release(blocker);
}

TEST_F(PopupLayerTest, TheOverlaysWordsStepAsideWhileAPopupIsShownOverIt) {
    LoadingScreenClock* overlay = TransitionManager::ClockScreen();
    ASSERT_NE(overlay, nullptr);
    auto* words = overlay->GetNode().Find("Middle")->GetComponent<engine::CanvasGroup>();
    ASSERT_NE(words, nullptr);
    engine::TaskScope scope;
    scope.Start(overlay->Show());
    app.Wait(std::chrono::milliseconds(300));
    EXPECT_FLOAT_EQ(words->Alpha(), 1);
    auto handle = PopupManager::Open<SamplePopup>();
    app.Wait(std::chrono::milliseconds(600));
    // The overlay is never hidden in this test, so the change from 1 to 0 and back to 1 comes from
    // the popup opening and closing.
    EXPECT_FLOAT_EQ(words->Alpha(), 0) << "they would peek out beside the popup";
    PopupManager::CloseLast();
    app.Wait(std::chrono::milliseconds(600));
    EXPECT_FLOAT_EQ(words->Alpha(), 1);
}

}  // namespace
}  // namespace hm::look
