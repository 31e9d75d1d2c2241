/*
 * Checks which graphics a screen point hits and when the UI draws a new frame, on a headless host.
 * The fixture builds a canvas with a scaler, Panel adds centred rectangles to it, and Hits turns a
 * raycast into node names, with the graphic in front first.
 */
#include "engine/ui/canvas.h"

#include <gtest/gtest.h>

#include "engine/host/headless/headless_host.h"
#include "engine/ui/canvas_group.h"

namespace engine {
namespace {

using namespace std::chrono_literals;

// Draws its rectangle in its own colour as a single quad, which is six indices.
class Solid : public ComponentBase<Solid, Graphic> {
protected:
    void PopulateMesh(Mesh& mesh) override {
        mesh.AddRect(Transform().LocalRect(), Color32::From(GetColor()));
    }
};

class CanvasTest : public ::testing::Test {
protected:
    CanvasTest() {
        runtime.AddSystem<UISystem>(runtime);
        Node& root = runtime.Scenes().PersistentScene().CreateRoot("Canvas");
        canvas = &root.AddComponent<Canvas>();
        // Both 1080 / 540 and 1920 / 960 are 2, so the scale does not depend on which axis is
        // matched.
        root.AddComponent<CanvasScaler>().SetReferenceResolution({540, 960});
        runtime.Frame();
    }
    Node& Panel(Node& parent, std::string name, Vec2 size, Vec2 position) {
        Node& node = parent.AddChild(std::move(name));
        node.Transform().Place({0.5f, 0.5f}, size, position);
        node.AddComponent<Solid>();
        return node;
    }
    std::vector<std::string> Hits(Vec2 point) {
        std::vector<std::string> names;
        for (Graphic* graphic : runtime.System<UISystem>().RaycastAll(point))
            names.push_back(graphic->GetNode().Name());
        return names;
    }

    // Declared before the runtime that is built on it, so it is also destroyed after it.
    HeadlessHost host{{.width = 1080, .height = 1920}};
    Runtime runtime{host, {}};
    Canvas* canvas = nullptr;
};

TEST_F(CanvasTest, HitTestingFollowsScaleClippingAndCanvasGroups) {
    EXPECT_FLOAT_EQ(canvas->ScaleFactor(), 2);
    Node& viewport = Panel(canvas->GetNode(), "Viewport", {200, 200}, {0, 0});
    viewport.AddComponent<RectMask2D>();
    Node& content = Panel(viewport, "Content", {100, 400}, {0, 0});
    content.Transform().SetLocalScale({2, 1});
    // The screen centre is (540, 960); one canvas unit is two pixels.
    EXPECT_EQ(Hits({540, 960}), (std::vector<std::string>{"Content", "Viewport"}));
    // The point lies 75 units off centre. The content is 100 wide, so it reaches that far only
    // because its scale of 2 doubles its half width from 50 to 100.
    EXPECT_EQ(Hits({540 + 150, 960}), (std::vector<std::string>{"Content", "Viewport"}));
    // Inside the content's rectangle but clipped away by the viewport.
    EXPECT_TRUE(Hits({540, 960 + 300}).empty());
    auto& group = viewport.AddComponent<CanvasGroup>();
    // The group covers its own node and those below it, so neither panel can be hit.
    group.SetBlocksRaycasts(false);
    EXPECT_TRUE(Hits({540, 960}).empty());
    group.SetBlocksRaycasts(true);
    content.GetComponent<Solid>()->SetRaycastTarget(false);
    EXPECT_EQ(Hits({540, 960}), std::vector<std::string>{"Viewport"});
}

TEST_F(CanvasTest, AStillScreenIsNotDrawnAgain) {
    Node& panel = Panel(canvas->GetNode(), "Panel", {100, 100}, {0, 0});
    runtime.Frame();
    // Taken after the panel was first drawn, so that only later frames count.
    int drawn = host.Recorder().Presented();
    ASSERT_EQ(host.Recorder().LastFrame().indices.size(), 6u);
    for (int i = 0; i < 10; ++i) runtime.Frame();
    EXPECT_EQ(host.Recorder().Presented(), drawn);
    panel.Transform().SetAnchoredPosition({5, 0});
    runtime.Frame();
    EXPECT_EQ(host.Recorder().Presented(), drawn + 1);
    // The left edge was 50 units, or 100 pixels, from the centre, and the move by 5 units adds 10:
    // 450.
    EXPECT_FLOAT_EQ(host.Recorder().LastFrame().vertices[0].position.x, 540 - 100 + 10);
}

}  // namespace
}  // namespace engine
