/*
 * Builds small UI pieces by adding child nodes and components to a parent the caller owns, and
 * returns the component the caller is likely to adjust. Card and Label are the two primitives;
 * Button and Switch are composed from them, with the control placed on the card's own node so that
 * the card is the tap area. Positions count from the parent's centre.
 */
#include "game/level/level_kit.h"

#include "daily/data/daily_utils.h"

namespace hm::kit {

engine::Image& Card(engine::Node& parent, std::string name, engine::Color color, engine::Vec2 size,
                    engine::Vec2 position) {
    engine::Node& node = parent.AddChild(std::move(name));
    node.Transform().Place({0.5f, 0.5f}, size, position);
    auto& image = node.AddComponent<engine::Image>();
    image.SetColor(color);
    return image;
}

// The text shrinks to fit `size`, down to half of `fontSize`: a label asked for at 56 may be drawn
// as small as 28. It is no raycast target, so a tap on the words goes to the card beneath.
engine::Text& Label(engine::Node& parent, std::string name, const std::string& text, float fontSize,
                    engine::Color color, engine::Vec2 size, engine::Vec2 position) {
    engine::Node& node = parent.AddChild(std::move(name));
    node.Transform().Place({0.5f, 0.5f}, size, position);
    auto& label = node.AddComponent<engine::Text>();
    label.SetText(text);
    label.SetFontSize(fontSize);
    label.SetColor(color);
    label.SetAlignment(engine::TextAnchor::MiddleCenter);
    label.SetAutoSize(true);
    label.SetAutoSizeRange(fontSize * 0.5f, fontSize);
    label.SetRaycastTarget(false);
    return label;
}

UIButton& Button(engine::Node& parent, std::string name, const std::string& text,
                 engine::Color color, engine::Vec2 size, engine::Vec2 position) {
    engine::Image& face = Card(parent, std::move(name), color, size, position);
    auto& button = face.GetNode().AddComponent<UIButton>();
    // Only teal gets white text; every other colour, grey and paper included, gets the dark ink.
    engine::Color ink = color == colors::kTeal ? colors::kWhite : colors::kInk;
    Label(face.GetNode(), "Label", text, 56, ink, {size.x - 40, size.y - 20});
    return button;
}

engine::Toggle& Switch(engine::Node& parent, std::string name, const std::string& text,
                       engine::Vec2 position) {
    engine::Node& row = parent.AddChild(std::move(name));
    row.Transform().Place({0.5f, 0.5f}, {720, 130}, position);
    Label(row, "Label", text, 52, colors::kInk, {420, 110}, {-150, 0})
        .SetAlignment(engine::TextAnchor::MiddleLeft);
    engine::Image& track = Card(row, "Track", colors::kGrey, {220, 110}, {250, 0});
    // The mark covers 0 to 100 right of the track's centre, leaving 10 of the track's 110-unit
    // half free at the edge.
    engine::Image& mark = Card(track.GetNode(), "Mark", colors::kTeal, {100, 90}, {50, 0});
    mark.SetRaycastTarget(false);
    auto& toggle = track.GetNode().AddComponent<engine::Toggle>();
    toggle.SetGraphic(&mark);
    return toggle;
}

void TakeWholeScreen(engine::Node& root, engine::Color dim) {
    root.Transform().Stretch();
    auto& catcher = root.AddComponent<engine::Image>();
    catcher.SetColor(dim);
    catcher.SetRaycastTarget(true);
}

std::string Text(std::string_view key) {
    return daily::DailyUtils::GetText(key);
}

}  // namespace hm::kit
