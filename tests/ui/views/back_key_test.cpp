/*
 * Sends back key and focus events through the headless host and watches what AppRoot and the
 * popups make of them. A press first goes to the top popup. BackPressed is then raised, and the
 * fixture notes whether that press closed a popup; a popup that blocks the key keeps the signal
 * from being raised at all.
 */
#include "ui/views/back_key.h"

#include <gtest/gtest.h>

#include "engine/host/headless/headless_host.h"
#include "engine/tween/tween_system.h"
#include "foundation/lifecycle/app_root.h"
#include "foundation/lifecycle/main_thread_helper.h"
#include "foundation/lifecycle/settings_assets.h"
#include "support/engine/step_frames.h"
#include "ui/views/popup_manager.h"

namespace hm {
namespace {

using namespace std::chrono_literals;

class ExitPopup : public engine::ComponentBase<ExitPopup, Popup<>> {};
class ChestPopup : public engine::ComponentBase<ChestPopup, Popup<>>, public IBackKeyBlocker {
public:
    bool BlocksBackKey() const override { return true; }
};

class BackKeyTest : public ::testing::Test {
protected:
    BackKeyTest() {
        engine::TweenSystem::Install(runtime);
        MainThreadHelper::Init();
        BackManager::Init();
        AppObserver::Start();
        AppRoot::Init();
        engine::Scene& scene = runtime.Scenes().PersistentScene();
        engine::Node& templates = scene.CreateRoot("Templates");
        templates.SetActive(false);
        {
            // The popup list is filled in while the batch is open, so it is complete when the
            // batch closes.
            engine::SceneManager::BuildBatch batch(runtime.Scenes());
            engine::Node& exit = templates.AddChild("Exit");
            exit.AddComponent<ExitPopup>();
            engine::Node& chest = templates.AddChild("Chest");
            chest.AddComponent<ChestPopup>();
            engine::Node& service = scene.CreateRoot("Popups");
            service.AddComponent<PopupManager>()._popups = {{&exit, {}, {}}, {&chest, {}, {}}};
        }
        runtime.Scenes().Register("Loading", [](engine::Scene&) {});
        // BackClosedPopup is read inside the callback, because it speaks of the press being
        // reported.
        pressed = AppRoot::BackPressed().Subscribe(
            [this] { backs.push_back(AppRoot::BackClosedPopup()); });
        // Gives the popup service time to start before a test opens anything.
        Frames(2);
    }
    void Frames(int count) { engine::StepFrames(host, runtime, count, 50ms); }
    void PressBack() {
        host.Inject(engine::KeyEvent{engine::Key::Back, true});
        Frames(1);
        // The release is only queued here and is handled in the next frame the test steps.
        host.Inject(engine::KeyEvent{engine::Key::Back, false});
    }

    engine::HeadlessHost host;
    engine::Runtime runtime{host, {}};
    std::vector<bool> backs;
    engine::Subscription pressed;
};

TEST_F(BackKeyTest, APressClosesTheTopPopupThenSaysSoAndAPressWithoutPopupsGoesThrough) {
    PopupManager::Open<ExitPopup>();
    // Ten frames of 50 ms let the opening animation finish before the press.
    Frames(10);
    PressBack();
    Frames(10);
    EXPECT_EQ(PopupManager::TopPopup(), nullptr);
    // One entry, true: the press closed the popup and was still announced.
    EXPECT_EQ(backs, std::vector<bool>{true});
    PressBack();
    Frames(2);
    EXPECT_EQ(backs, (std::vector<bool>{true, false}));
}

TEST_F(BackKeyTest, NeitherPressNorReleaseClosesAPopupThatBlocksTheBackKey) {
    PopupManager::Open<ChestPopup>();
    Frames(2);  // the chest is opening: a release now would close the next popup
    PressBack();
    Frames(10);
    PressBack();  // and once it is open
    Frames(10);
    EXPECT_NE(PopupManager::TopPopup(), nullptr);
    // Neither press was reported, so listeners cannot mistake a blocked press for one without
    // popups.
    EXPECT_TRUE(backs.empty());
}

TEST_F(BackKeyTest, ReturningADayAfterTheStartReopensLoadingEveryTime) {
    host.SetDate(host.WallClock() + 23h);
    host.Inject(engine::FocusEvent{false});
    host.Inject(engine::FocusEvent{true});
    Frames(3);
    // After 23 hours the return to the game opens nothing.
    EXPECT_EQ(runtime.Scenes().ActiveScene(), nullptr);
    // One more hour completes the day. The time is counted from the start and not from the last
    // return, which was an hour ago.
    host.SetDate(host.WallClock() + 1h);
    host.Inject(engine::FocusEvent{false});
    host.Inject(engine::FocusEvent{true});
    Frames(3);
    ASSERT_NE(runtime.Scenes().ActiveScene(), nullptr);
    EXPECT_EQ(runtime.Scenes().ActiveScene()->Name(), "Loading");
}

}  // namespace
}  // namespace hm
