#include "daily/daily_kit.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/ui/canvas.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/ui_assets.h"
#include "look/art.h"
#include "look/kit.h"
#include "look/parts.h"
#include "look/theme.h"

namespace hm::daily::kit {

void FlatPanel::SetFill(float fill) {
    fill = std::clamp(fill, 0.f, 1.f);
    if (fill == _fill) return;
    _fill = fill;
    SetVerticesDirty();
}

void FlatPanel::SetRadius(float radius) {
    radius = std::max(radius, 0.f);
    if (radius == _radius) return;
    _radius = radius;
    SetVerticesDirty();
}

void FlatPanel::PopulateMesh(engine::Mesh& mesh) {
    engine::Rect rect = Transform().LocalRect();
    rect.width *= _fill;
    if (rect.width <= 0) return;
    engine::Color32 color = engine::Color32::From(GetColor());
    float radius = std::min({_radius, rect.width / 2, rect.height / 2});
    if (radius < 1) {
        mesh.AddRect(rect, color);
        return;
    }
    // A fan from the middle round the four corners, each a quarter circle.
    constexpr int Steps = 8;
    auto at = [&](engine::Vec2 point) {
        mesh.AddVertex({point,
                        color,
                        {(point.x - rect.x) / rect.width, 1 - (point.y - rect.y) / rect.height}});
    };
    auto first = static_cast<std::uint32_t>(mesh.VertexCount());
    at({rect.x + rect.width / 2, rect.y + rect.height / 2});
    const engine::Vec2 centres[] = {{rect.x + rect.width - radius, rect.y + rect.height - radius},
                                    {rect.x + radius, rect.y + rect.height - radius},
                                    {rect.x + radius, rect.y + radius},
                                    {rect.x + rect.width - radius, rect.y + radius}};
    for (int corner = 0; corner < 4; ++corner) {
        for (int step = 0; step <= Steps; ++step) {
            float angle =
                (corner + static_cast<float>(step) / Steps) * std::numbers::pi_v<float> / 2;
            at({centres[corner].x + radius * std::cos(angle),
                centres[corner].y + radius * std::sin(angle)});
        }
    }
    auto count = static_cast<std::uint32_t>(4 * (Steps + 1));
    for (std::uint32_t i = 0; i < count; ++i)
        mesh.AddTriangle(first, first + 1 + i, first + 1 + (i + 1) % count);
}

Art& Picture(engine::Node& parent, std::string name, std::string art, engine::Vec2 size,
             engine::Vec2 position) {
    engine::Node& node = parent.AddChild(std::move(name));
    node.Transform().Place({0.5f, 0.5f}, size, position);
    auto& picture = node.AddComponent<Art>();
    picture.SetRaycastTarget(false);
    picture.SetArt(std::move(art));
    return picture;
}

engine::Node& Panel(engine::Node& parent, std::string name, std::uint32_t color, engine::Vec2 size,
                    engine::Vec2 position, engine::Vec2 anchor) {
    engine::Node& node = parent.AddChild(std::move(name));
    node.Transform().Place(anchor, size, position);
    auto& panel = node.AddComponent<FlatPanel>();
    panel.SetColor(engine::Color::Hex(color));
    panel.SetRadius(std::min(36.f, std::min(size.x, size.y) * 0.22f));
    return node;
}

engine::Text& Label(engine::Node& parent, std::string name, std::string text, float fontSize,
                    engine::Vec2 size, engine::Vec2 position, std::uint32_t color) {
    engine::Node& node = parent.AddChild(std::move(name));
    node.Transform().Place({0.5f, 0.5f}, size, position);
    auto& label = node.AddComponent<engine::Text>();
    label.SetFont(look::CurrentTheme().FontFor(look::TextStyle::Body));
    label.SetFontSize(fontSize);
    label.SetAlignment(engine::TextAnchor::MiddleCenter);
    label.SetColor(engine::Color::Hex(color));
    label.SetRaycastTarget(false);
    label.SetText(std::move(text));
    return label;
}

UIButton& Button(engine::Node& parent, std::string name, std::string label, std::uint32_t color,
                 engine::Vec2 size, engine::Vec2 position, std::uint32_t /*textColor*/) {
    const look::Theme& theme = look::CurrentTheme();
    size.y = std::max(size.y, theme.touch.minimum);
    size.x = std::max(size.x, theme.touch.minimum);
    engine::Node& node = parent.AddChild(std::move(name));
    node.Transform().Place({0.5f, 0.5f}, size, position);
    auto& face = node.AddComponent<look::ArtImage>();
    auto& button = node.AddComponent<UIButton>();
    button.SetTargetGraphic(&face);
    button.SetColors({.normal = engine::Color::White(),
                      .pressed = engine::Color::White(),
                      .disabled = engine::Color(1, 1, 1, 0.5f)});
    auto& look = node.AddComponent<look::ButtonFace>();
    look._button = &button;
    look._face = &face;
    bool round = label.empty() && std::abs(size.x - size.y) < 1 && size.y <= 180;
    if (round) {
        float k = size.y / look::FindArt("round_button_up")->size.y;
        look.SetArt("round_button_up", "round_button_pressed", 6 * k);
        return button;
    }
    look::Surface surface = color == colors::Coral  ? look::Surface::Coral
                            : color == colors::Gold ? look::Surface::Gold
                                                    : look::Surface::Teal;
    std::string role = surface == look::Surface::Coral  ? "main"
                       : surface == look::Surface::Gold ? "reward"
                                                        : "secondary";
    float k = size.y / look::FindArt("button_main_up")->size.y;
    face.SetArtScale(k);
    look.SetArt("button_" + role + "_up", "button_" + role + "_pressed", 8 * k);
    if (!label.empty()) {
        // Over the face as the art draws it at rest, clear of its rim.
        engine::Text& text = Label(node, "Label", std::move(label), theme.type.button,
                                   {size.x - 72 * k, size.y - 24 * k}, {0, 8 * k});
        text.SetFont(theme.FontFor(look::TextStyle::Button));
        text.SetColor(theme.TextOn(surface));
        text.SetAutoSizeRange(theme.type.caption, std::min(theme.type.button, size.y * 0.45f));
        text.SetAutoSize(true);
        look._content = &text.GetNode();
    }
    return button;
}

engine::Text* ButtonLabel(UIButton& button) {
    engine::Node* label = button.GetNode().Find("Label");
    return label ? label->GetComponent<engine::Text>() : nullptr;
}

engine::Node& Stretched(engine::Node& parent, std::string name) {
    engine::Node& node = parent.AddChild(std::move(name));
    node.Transform().Stretch();
    return node;
}

engine::Node& PaperPanel(engine::Node& parent, std::string name, engine::Vec2 size,
                         engine::Vec2 position) {
    engine::Node& panel = look::Panel(parent, std::move(name), size);
    panel.Transform().Place({0.5f, 0.5f}, size, position);
    return panel;
}

engine::Node& Ribbon(engine::Node& parent, std::string_view key, float width,
                     engine::Vec2 position) {
    engine::Node& ribbon = look::Title(parent, key, width);
    ribbon.GetComponent<engine::LayoutElement>()->SetIgnoreLayout(true);
    ribbon.Transform().Place({0.5f, 0.5f}, ribbon.Transform().Size(), position);
    return ribbon;
}

engine::Node& ScreenRoot(engine::Scene& scene, std::string name) {
    return look::CanvasRoot(scene, std::move(name));
}

}  // namespace hm::daily::kit
