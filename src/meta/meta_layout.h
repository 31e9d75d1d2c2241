#pragma once

// A few pieces the popups of the meta features are laid out with, in design units of the
// 1080 by 1920 screen. Colours are the palette's. Texts are set by the popups' code.

#include <string>

#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_utility.h"
#include "engine/ui/text.h"
#include "game/economy/coin_panel_button.h"
#include "ui/controls/ui_button.h"
#include "ui/views/popup.h"

namespace hm::meta_layout {

namespace palette {
inline const engine::Color Paper = engine::Color::Hex(0xFFF6E6);
inline const engine::Color PaperEdge = engine::Color::Hex(0xE3C89D);
inline const engine::Color Teal = engine::Color::Hex(0x14595E);
inline const engine::Color Coral = engine::Color::Hex(0xF2705A);
inline const engine::Color Gold = engine::Color::Hex(0xF2B53A);
inline const engine::Color Ice = engine::Color::Hex(0x9ED8F0);
inline const engine::Color Ink = engine::Color::Hex(0x2D2A32);
inline const engine::Color White = engine::Color::White();
}  // namespace palette

// Shows one piece of built-in art, rasterised for the size the image has when it starts.
class ArtLoader : public engine::ComponentBase<ArtLoader> {
public:
    std::string art;  // the name in the art folder, without ".svg"
    void SetArt(std::string name);

protected:
    void Start() override;

private:
    engine::Task<> Load(std::string name);
};

// A stretched node; with `catchAll` it takes every tap on the screen, so nothing beside its
// content reaches what lies under it.
engine::Node& Root(engine::Node& parent, std::string name, bool catchAll);
engine::Image& Box(engine::Node& parent, std::string name, engine::Vec2 size, engine::Vec2 at,
                   engine::Color color);
engine::Image& Art(engine::Node& parent, std::string name, std::string art, engine::Vec2 size,
                   engine::Vec2 at);
engine::Text& Label(engine::Node& parent, std::string name, engine::Vec2 size, engine::Vec2 at,
                    float fontSize, engine::Color color);
engine::CanvasGroup& Group(engine::Node& node);

// A button: a coloured plate with a label (ink on coral and gold, white on teal).
template <typename T = UIButton>
T& Button(engine::Node& parent, std::string name, engine::Vec2 size, engine::Vec2 at,
          engine::Color color, engine::Text** label = nullptr) {
    engine::Image& plate = Box(parent, std::move(name), size, at, color);
    T& button = plate.GetNode().template AddComponent<T>();
    engine::Color ink = color == palette::Teal ? palette::White : palette::Ink;
    engine::Text& text = Label(plate.GetNode(), "Label", size, {}, 56, ink);
    text.SetRaycastTarget(false);
    if (label) *label = &text;
    return button;
}

// A paper panel with a title (a text key) and a close button on its corner.
engine::Node& Panel(engine::Node& root, Popup<>& popup, const char* title, engine::Vec2 size);
// The coin counter.
CoinPanelButton& Coins(engine::Node& panel, engine::Vec2 at);

}  // namespace hm::meta_layout
