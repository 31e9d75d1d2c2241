/*
 * Checks what the debug overlays of the two hubs put on the system layer. The tests enable an
 * overlay, send events, let frames run and then look the view up by its node name to compare its
 * lines. Waiting moves the entries towards their expiry, whether the overlay is on or off.
 */
#include <gtest/gtest.h>

#include "ads_analytics/analytics/analytics.h"
#include "ads_analytics/analytics/analytics_core.h"
#include "ads_analytics/analytics/analytics_debug.h"
#include "look/look_fixture.h"
#include "look/popup_layer.h"

namespace hm {
namespace {

using namespace std::chrono_literals;

class AnalyticsOverlayTest : public look::LookTest {
protected:
    // Looks the view up afresh; null means that no node of that name exists or that it carries no
    // such component.
    AnalyticsDebugView* View(const char* name) {
        engine::Node* node = look::SystemLayer().Find(name);
        return node ? node->GetComponent<AnalyticsDebugView>() : nullptr;
    }
};

TEST_F(AnalyticsOverlayTest, AnEnabledOverlayShowsTheEventsNewestFirstUntilTheyExpire) {
    app.Frames(1);
    EXPECT_EQ(View("AnalyticsOverlay"), nullptr) << "nothing is drawn while it is off";

    AnalyticsDebug& overlay = AnalyticsDebug::GameHub();
    overlay.SetEnabled(true);
    Analytics::SendCustomEvent("first", EventParams{{"level", 5}});
    app.Wait(10s);
    Analytics::SendCustomEvent("second");
    app.Frames(1);
    AnalyticsDebugView* view = View("AnalyticsOverlay");
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->GetNode().ActiveInHierarchy());
    EXPECT_EQ(view->Lines(), (std::vector<std::string>{"second: ", "first: level: 5; "}));
    // Across the screen near its bottom, above everything.
    engine::Rect box = view->GetNode().Transform().WorldRect();
    engine::Rect screen = look::SystemLayer().Transform().WorldRect();
    EXPECT_NEAR(box.Size().x, screen.Size().x, 1);
    EXPECT_GT(box.Min().y, screen.Min().y);

    // The first event is now about 31 seconds old and past its thirty, the second 21 and still
    // shown.
    app.Wait(21s);
    EXPECT_EQ(view->Lines(), std::vector<std::string>{"second: "});
    overlay.SetEnabled(false);
    app.Frames(1);
    EXPECT_FALSE(view->GetNode().ActiveInHierarchy());
    // Brings the second event to 21 + 10 = 31 seconds while the overlay is off.
    app.Wait(10s);
    EXPECT_TRUE(overlay.Data.empty()) << "entries still age while it is off";
}

TEST_F(AnalyticsOverlayTest, EachHubHasItsOwnOverlay) {
    AnalyticsDebug::CoreHub().SetEnabled(true);
    Analytics::SendCustomEvent("unseen");  // no provider is registered: the first hub stops
    // Sent straight to the second hub, with null for the parameters, which gives a line with the
    // name alone.
    AnalyticsCore::Analytics::SendCustomEvent("core", nullptr);
    app.Frames(1);
    EXPECT_EQ(View("AnalyticsOverlay"), nullptr);
    AnalyticsDebugView* core = View("AnalyticsCoreOverlay");
    ASSERT_NE(core, nullptr);
    EXPECT_EQ(core->Lines(), std::vector<std::string>{"core: "});
}

}  // namespace
}  // namespace hm
