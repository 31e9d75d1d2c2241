/*
 * Supplies the building blocks of the daily screens: flat panels that can be partly filled,
 * pictures loaded by name, and helpers that create a placed node with its component. Button builds
 * on Panel and Label, while Picture sets up an Art, which loads its sprite asynchronously and
 * accepts it only if the name is still the wanted one.
 */
#include "daily/daily_kit.h"

#include <algorithm>

#include "engine/ui/ui_assets.h"

namespace hm::daily::kit {

void FlatPanel::SetFill(float fill) {
    // Out-of-range values are held at the ends, so 1.4 becomes 1, and an unchanged fill skips the
    // mesh rebuild.
    fill = std::clamp(fill, 0.f, 1.f);
    if (fill == _fill) return;
    _fill = fill;
    SetVerticesDirty();
}

void FlatPanel::PopulateMesh(engine::Mesh& mesh) {
    engine::Rect rect = Transform().LocalRect();
    // Only the width shrinks: a panel 680 wide at fill 0.25 draws 170. At fill 0 no geometry is
    // added.
    rect.width *= _fill;
    if (rect.width <= 0) return;
    mesh.AddRect(rect, engine::Color32::From(GetColor()));
}

void Art::SetArt(std::string name) {
    if (name == _name) return;
    _name = name;
    // The old sprite goes at once, so the previous picture is not shown while the new one loads.
    // An empty name therefore just clears the picture.
    SetSprite(nullptr);
    if (_name.empty()) return;
    Tasks().Start(Load(std::move(name), Transform().Size()));
}

void Art::Awake() {
    // Covers a picture that has a name but no sprite yet when it wakes.
    if (!_name.empty() && !GetSprite()) Tasks().Start(Load(_name, Transform().Size()));
}

// Both arguments are taken by value because the coroutine goes on after its caller has returned,
// when references to the caller's variables could dangle.
engine::Task<> Art::Load(std::string name, engine::Vec2 size) {
    engine::UIAssets* assets = engine::UIAssets::Current();
    if (!assets) co_return;
    auto sprite = co_await assets->GetSprite("art/" + name + ".svg", {.size = size});
    // The name may have changed during the wait. If icon_star was asked for and then
    // progress_slot_empty, a late star fails this comparison and cannot replace the slot.
    if (sprite && name == _name) SetSprite(std::move(sprite));
}

Art& Picture(engine::Node& parent, std::string name, std::string art, engine::Vec2 size,
             engine::Vec2 position) {
    engine::Node& node = parent.AddChild(std::move(name));
    // The size must be set before SetArt, which reads it from the transform to request the sprite.
    node.Transform().Place({0.5f, 0.5f}, size, position);
    auto& picture = node.AddComponent<Art>();
    picture.SetPreserveAspect(true);
    picture.SetRaycastTarget(false);
    picture.SetArt(std::move(art));
    return picture;
}

engine::Node& Panel(engine::Node& parent, std::string name, std::uint32_t color, engine::Vec2 size,
                    engine::Vec2 position, engine::Vec2 anchor) {
    engine::Node& node = parent.AddChild(std::move(name));
    node.Transform().Place(anchor, size, position);
    node.AddComponent<FlatPanel>().SetColor(engine::Color::Hex(color));
    return node;
}

engine::Text& Label(engine::Node& parent, std::string name, std::string text, float fontSize,
                    engine::Vec2 size, engine::Vec2 position, std::uint32_t color) {
    engine::Node& node = parent.AddChild(std::move(name));
    node.Transform().Place({0.5f, 0.5f}, size, position);
    auto& label = node.AddComponent<engine::Text>();
    label.SetFontSize(fontSize);
    label.SetAlignment(engine::TextAnchor::MiddleCenter);
    label.SetColor(engine::Color::Hex(color));
    label.SetRaycastTarget(false);
    label.SetText(std::move(text));
    return label;
}

UIButton& Button(engine::Node& parent, std::string name, std::string label, std::uint32_t color,
                 engine::Vec2 size, engine::Vec2 position, std::uint32_t textColor) {
    // Neither side may be smaller than 110, so a 60 by 130 request becomes 110 by 130. The label
    // below uses the enlarged size.
    size.y = std::max(size.y, 110.f);
    size.x = std::max(size.x, 110.f);
    engine::Node& node = Panel(parent, std::move(name), color, size, position);
    auto& button = node.AddComponent<UIButton>();
    button.SetTargetGraphic(node.GetComponent<FlatPanel>());
    if (!label.empty()) {
        // Text takes 45% of the height up to 56: a button 116 high gets 52.2, one 130 high would
        // reach 58.5 and gets 56.
        Label(node, "Label", std::move(label), std::min(56.f, size.y * 0.45f), size, {0, 0},
              textColor);
    }
    return button;
}

engine::Text* ButtonLabel(UIButton& button) {
    // The lookup relies on the node name Button gives its text, so renaming it there breaks this.
    // A button made with an empty label has no such node unless one is added by hand, and the
    // result is then null.
    engine::Node* label = button.GetNode().Find("Label");
    return label ? label->GetComponent<engine::Text>() : nullptr;
}

engine::Node& Stretched(engine::Node& parent, std::string name) {
    engine::Node& node = parent.AddChild(std::move(name));
    node.Transform().Stretch();
    return node;
}

}  // namespace hm::daily::kit
