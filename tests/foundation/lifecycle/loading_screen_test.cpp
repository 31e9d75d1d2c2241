/*
 * Drives the loading screen's show and hide fades and checks which call wins when they overlap.
 * The fixture registers a template that builds the overlay, adds the transition manager and runs
 * some frames, so each test starts with a settled, hidden screen.
 */
#include "foundation/lifecycle/loading_screen.h"

#include <gtest/gtest.h>

#include "engine/host/headless/headless_host.h"
#include "engine/tween/tween_system.h"
#include "foundation/lifecycle/templates.h"
#include "support/engine/step_frames.h"

namespace hm {
namespace {

using namespace std::chrono_literals;

class LoadingScreenTest : public ::testing::Test {
protected:
    LoadingScreenTest() {
        engine::TweenSystem::Install(runtime);
        // Registered before the transition manager is added, so the template is there when the
        // manager wants its screen.
        Templates::Register("UI/LoadindScreen", [](engine::Node& parent) -> engine::Node& {
            engine::Node& overlay = parent.AddChild("Overlay");
            auto& group = overlay.AddComponent<engine::CanvasGroup>();
            // The clock gets its canvas group by hand here, and the test later reads the alpha
            // through the same pointer.
            overlay.AddComponent<LoadingScreenClock>()._canvasGroup = &group;
            return overlay;
        });
        runtime.Scenes()
            .PersistentScene()
            .CreateRoot("Transitions")
            .AddComponent<TransitionManager>();
        Frames(10);
    }
    void Frames(int count) { engine::StepFrames(host, runtime, count, 50ms); }

    engine::HeadlessHost host;
    engine::Runtime runtime{host, {}};
};

TEST_F(LoadingScreenTest, StartsHiddenShowBlocksZoomAndTheLaterCallPrevails) {
    LoadingScreenClock* clock = TransitionManager::ClockScreen();
    ASSERT_NE(clock, nullptr);
    EXPECT_FALSE(clock->GetNode().ActiveSelf());
    EXPECT_TRUE(LoadingScreenClock::ZoomGesturesAllowed());

    // Holds the running fades; several can be in flight at once, which is what this test is about.
    engine::TaskScope scope;
    scope.Start(clock->Show());
    // Zoom is blocked as soon as Show starts, before any frame has run.
    EXPECT_FALSE(LoadingScreenClock::ZoomGesturesAllowed());
    scope.Start(clock->Hide());  // at once after Show: ends hidden
    Frames(10);
    EXPECT_FALSE(clock->GetNode().ActiveSelf());
    EXPECT_TRUE(LoadingScreenClock::ZoomGesturesAllowed());

    scope.Start(clock->Hide());
    // One frame is 50 ms, so the next Show comes shortly after the Hide; the 10 frames after it
    // give 500 ms for the outcome to settle.
    Frames(1);
    scope.Start(clock->Show());  // during the hide fade: the show prevails
    Frames(10);
    EXPECT_TRUE(clock->GetNode().ActiveSelf());
    EXPECT_FLOAT_EQ(clock->_canvasGroup->Alpha(), 1);
    EXPECT_FALSE(LoadingScreenClock::ZoomGesturesAllowed());
}

}  // namespace
}  // namespace hm
