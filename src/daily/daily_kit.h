#pragma once

// The few shapes the daily screens are drawn with: a rounded-free flat panel, a label, a button
// with a label, a fill bar. Colours come from the game's palette.

#include <string>
#include <string_view>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "ui/controls/ui_button.h"

namespace hm::daily::kit {

namespace colors {
inline constexpr std::uint32_t Paper = 0xFFF6E6;
inline constexpr std::uint32_t Teal = 0x14595E;
inline constexpr std::uint32_t Coral = 0xF2705A;
inline constexpr std::uint32_t Gold = 0xF2B53A;
inline constexpr std::uint32_t Ink = 0x2D2A32;
inline constexpr std::uint32_t Cream = 0xF5E6CC;
inline constexpr std::uint32_t Ice = 0x9ED8F0;
inline constexpr std::uint32_t White = 0xFFFFFF;
}  // namespace colors

// A flat rectangle that fills its node; a fill amount below 1 draws only its left part.
class FlatPanel : public engine::ComponentBase<FlatPanel, engine::Graphic> {
public:
    float Fill() const { return _fill; }
    void SetFill(float fill);

protected:
    void PopulateMesh(engine::Mesh& mesh) override;

private:
    float _fill = 1;
};

// An image of built-in art ("art/NAME.svg"), drawn for the size of its node.
class Art : public engine::ComponentBase<Art, engine::Image> {
public:
    const std::string& Name() const { return _name; }
    void SetArt(std::string name);

protected:
    // A copy of a template (a popup's) is made before the template's art has arrived: it
    // draws its own.
    void Awake() override;

private:
    engine::Task<> Load(std::string name, engine::Vec2 size);
    std::string _name;
};

engine::Node& Panel(engine::Node& parent, std::string name, std::uint32_t color, engine::Vec2 size,
                    engine::Vec2 position, engine::Vec2 anchor = {0.5f, 0.5f});
engine::Text& Label(engine::Node& parent, std::string name, std::string text, float fontSize,
                    engine::Vec2 size, engine::Vec2 position, std::uint32_t color = colors::Ink);
// A button at least 110 units high; its label is the child "Label".
UIButton& Button(engine::Node& parent, std::string name, std::string label, std::uint32_t color,
                 engine::Vec2 size, engine::Vec2 position, std::uint32_t textColor);
engine::Text* ButtonLabel(UIButton& button);
// An empty node that covers its parent.
Art& Picture(engine::Node& parent, std::string name, std::string art, engine::Vec2 size,
             engine::Vec2 position);
engine::Node& Stretched(engine::Node& parent, std::string name);

}  // namespace hm::daily::kit
