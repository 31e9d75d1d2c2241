#pragma once

// The few shapes the daily screens are drawn with: a rounded panel of one colour, a label in the
// game's type, a raised button that presses with the game's button art, a fill bar. Colours
// come from the game's palette.

#include <string>
#include <string_view>

#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "look/art.h"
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

// A rectangle of one colour with rounded corners that fills its node; a fill amount below 1
// draws only its left part, rounded the same way.
class FlatPanel : public engine::ComponentBase<FlatPanel, engine::Graphic> {
public:
    float Fill() const { return _fill; }
    void SetFill(float fill);
    float Radius() const { return _radius; }
    void SetRadius(float radius);

protected:
    void PopulateMesh(engine::Mesh& mesh) override;

private:
    float _fill = 1;
    float _radius = 0;
};

// An image of built-in art ("art/NAME.svg"), drawn for the pixels it covers, in the art's
// proportions; with no art it shows nothing.
class Art : public engine::ComponentBase<Art, look::ArtImage> {
public:
    const std::string& Name() const { return ArtImage::Art(); }
    void SetArt(std::string name) {
        // A picture yet to be chosen draws nothing and warns of nothing.
        if (!name.empty()) ArtImage::SetArt(std::move(name));
    }
};

engine::Node& Panel(engine::Node& parent, std::string name, std::uint32_t color, engine::Vec2 size,
                    engine::Vec2 position, engine::Vec2 anchor = {0.5f, 0.5f});
engine::Text& Label(engine::Node& parent, std::string name, std::string text, float fontSize,
                    engine::Vec2 size, engine::Vec2 position, std::uint32_t color = colors::Ink);
// A raised button at least 110 units square that visibly presses: coral is the main action,
// gold a reward, any other colour the secondary look; a square one without a label is round,
// for an icon. Its label is the child "Label", in the text colour of its face.
UIButton& Button(engine::Node& parent, std::string name, std::string label, std::uint32_t color,
                 engine::Vec2 size, engine::Vec2 position, std::uint32_t textColor);
engine::Text* ButtonLabel(UIButton& button);
// An empty node that covers its parent.
Art& Picture(engine::Node& parent, std::string name, std::string art, engine::Vec2 size,
             engine::Vec2 position);
engine::Node& Stretched(engine::Node& parent, std::string name);
// The game's raised paper panel, with its soft shadow, centred at a position.
engine::Node& PaperPanel(engine::Node& parent, std::string name, engine::Vec2 size,
                         engine::Vec2 position);
// The game's ribbon title with a text by key, centred at a position.
engine::Node& Ribbon(engine::Node& parent, std::string_view key, float width,
                     engine::Vec2 position);
// A screen's root canvas that keeps the whole design inside any portrait window.
engine::Node& ScreenRoot(engine::Scene& scene, std::string name);

}  // namespace hm::daily::kit
