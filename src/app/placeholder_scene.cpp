/*
 * Builds a screen of flat coloured rectangles and registers it with the scene manager as a builder
 * function. Each rectangle is a node whose graphic fills its own area, laid out for a reference
 * resolution of 1080 by 1920. One of them also carries a component that checks the input each
 * frame and moves its node to the newest press.
 */
#include "app/placeholder_scene.h"

#include "engine/runtime/runtime.h"
#include "engine/ui/canvas.h"

namespace hm {
namespace {
using namespace engine;

class Panel : public ComponentBase<Panel, Graphic> {
protected:
    void PopulateMesh(Mesh& mesh) override {
        mesh.AddRect(Transform().LocalRect(), Color32::From(GetColor()));
    }
};

// Moves to where the screen was last touched or clicked, which shows that input lands where
// the picture is.
class TapMarker : public ComponentBase<TapMarker> {
protected:
    void Update() override {
        const Input& input = Runtime::Get().GetInput();
        std::optional<Vec2> at;
        if (input.GetMouseButtonDown(0)) at = input.MousePosition();
        // A touch that begins in this frame overrides the mouse, and of several such touches the
        // last one listed wins.
        for (const Touch& touch : input.Touches())
            if (touch.phase == TouchPhase::Began) at = touch.position;
        if (!at) return;
        // The marker is anchored to the middle of its parent, so the point is measured from there.
        // With a canvas from (0, 0) to (1080, 1920), the local point (840, 580) gives the offset
        // (300, -380).
        const RectTransform& canvas = GetNode().Parent()->Transform();
        Transform().SetAnchoredPosition(canvas.InverseTransformPoint(*at) -
                                        canvas.LocalRect().Center());
    }
};

Node& AddPanel(Node& parent, std::string name, Color color, Vec2 size, Vec2 position) {
    Node& node = parent.AddChild(std::move(name));
    node.Transform().Place({0.5f, 0.5f}, size, position);
    node.AddComponent<Panel>().SetColor(color);
    return node;
}

void BuildPlaceholder(Scene& scene) {
    SceneManager::BuildBatch batch(scene.Manager());
    Node& root = scene.CreateRoot("Canvas");
    root.AddComponent<Canvas>();
    root.AddComponent<CanvasScaler>().SetReferenceResolution({1080, 1920});
    Node& paper = root.AddChild("Paper");
    paper.Transform().Stretch();
    paper.AddComponent<Panel>().SetColor(Color::Hex(0xF6EEDC));
    AddPanel(root, "Header", Color::Hex(0x1F5F63), {1000, 220}, {0, 760});
    AddPanel(root, "Picture", Color::Hex(0xA9D8EA), {1000, 640}, {0, 260});
    AddPanel(root, "Coin", Color::Hex(0xE8B64C), {160, 160}, {-300, -380});
    AddPanel(root, "Play", Color::Hex(0xF0725A), {560, 200}, {0, -700});
    AddPanel(root, "Marker", Color::Hex(0x1F5F63), {60, 60}, {300, -380}).AddComponent<TapMarker>();
}

}  // namespace

void RegisterPlaceholderScene(engine::SceneManager& scenes) {
    scenes.Register(std::string(PlaceholderSceneName), BuildPlaceholder);
}

}  // namespace hm
