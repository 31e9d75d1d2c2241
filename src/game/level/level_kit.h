#pragma once

// The few shapes the level screen and its popups are declared with: a card of colour, a label
// from the string table, a labelled button, a labelled switch and the full-screen catcher that
// keeps a tap beside a popup from reaching what lies under it. Colours are the palette's.

#include <string>

#include "engine/base/math.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "ui/controls/ui_button.h"

namespace hm::kit {

namespace colors {
inline const engine::Color kPaper = engine::Color::Hex(0xFFF6E6);
inline const engine::Color kPaperShade = engine::Color::Hex(0xF5E6CC);
inline const engine::Color kTeal = engine::Color::Hex(0x14595E);
inline const engine::Color kCoral = engine::Color::Hex(0xF2705A);
inline const engine::Color kGold = engine::Color::Hex(0xF2B53A);
inline const engine::Color kIce = engine::Color::Hex(0x9ED8F0);
inline const engine::Color kGrey = engine::Color::Hex(0xBDB5AA);
inline const engine::Color kInk = engine::Color::Hex(0x2D2A32);
inline const engine::Color kWhite = engine::Color::Hex(0xFFFFFF);
}  // namespace colors

// A rectangle of colour centred at `position` from the parent's centre.
engine::Image& Card(engine::Node& parent, std::string name, engine::Color color, engine::Vec2 size,
                    engine::Vec2 position = {});
// A label of the string table's text for `key` (or the text itself when `literal`).
engine::Text& Label(engine::Node& parent, std::string name, const std::string& text, float fontSize,
                    engine::Color color, engine::Vec2 size, engine::Vec2 position = {});
// A button of the given role colour with a label; ink on coral and gold, white on teal.
UIButton& Button(engine::Node& parent, std::string name, const std::string& text,
                 engine::Color color, engine::Vec2 size, engine::Vec2 position = {});
// A switch with its label to the left; the mark shows while it is on.
engine::Toggle& Switch(engine::Node& parent, std::string name, const std::string& text,
                       engine::Vec2 position);
// Stretches `root` over the whole screen and makes it catch every tap that lands on it.
void TakeWholeScreen(engine::Node& root, engine::Color dim = engine::Color::Clear());

// A text of the string table.
std::string Text(std::string_view key);

}  // namespace hm::kit
