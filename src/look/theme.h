#pragma once

// The one theme of the game: its colours (those of the art's palette), type sizes, spacing,
// radii, shadow depth, the heights of touch targets and the fonts. Screens take every measure
// from here, in design units of the 1080 by 1920 portrait screen, so the look changes in one
// place.

#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "engine/ui/text.h"

namespace hm::look {

// The colours of assets/art/palette.txt, by the names the art uses.
struct Palette {
#define HM_PALETTE(name, fileName, hex) engine::Color name = engine::Color::Hex(hex);
#include "look/palette.inc"
#undef HM_PALETTE
};

struct PaletteEntry {
    std::string_view name;  // as in the palette file
    engine::Color color;
};
// Every colour of the palette, in the file's order.
const std::vector<PaletteEntry>& PaletteEntries();

// Font sizes in design units.
struct TypeScale {
    float title = 76;    // a popup's ribbon
    float heading = 60;  // the first line of a message
    float body = 46;
    float caption = 36;  // the least a player must be able to read
    float number = 64;   // counters, timers, prices
    float button = 54;
};

enum class TextStyle { Title, Heading, Body, Caption, Number, Button };

// Gaps in design units, from a hairline to a screen margin.
struct Spacing {
    float xs = 12, s = 24, m = 40, l = 64, xl = 96;
    float screenMargin = 48;
};

// Heights of what a finger presses; none is below the 110 that a touch target needs.
struct TouchSizes {
    float minimum = 110;
    float mainButton = 156;
    float button = 136;
    float iconButton = 136;
    float closeButton = 120;
};

// The surfaces that text is set on; each has its text colour.
enum class Surface { Paper, PaperShade, Teal, Coral, Gold, Ice, Grey };

struct Theme {
    Palette palette;
    TypeScale type;
    Spacing spacing;
    TouchSizes touch;
    float panelRadius = 48;  // the corners of a panel as drawn, at the art's scale
    // The soft shadow under raised panels: how far it falls, how wide its fade, how dark.
    float shadowDrop = 18;
    float shadowBlur = 36;
    float shadowAlpha = 0.28f;
    float dimAlpha = 0.4f;  // behind popups; the popup service fades to this
    float popupWidth = 920;
    engine::Font regular = engine::Font::Medium();
    engine::Font bold = engine::Font::Bold();

    float Size(TextStyle style) const;
    const engine::Font& FontFor(TextStyle style) const;
    engine::Color Fill(Surface surface) const;
    // The text colour that keeps 4.5:1 on the surface: ink on the light and warm ones, white
    // on teal. White fails on coral and gold, so those take ink too.
    engine::Color TextOn(Surface surface) const;
};

// The theme in force. The same for every screen of the run.
const Theme& CurrentTheme();

// WCAG's contrast ratio of two opaque colours, 1 to 21.
float ContrastRatio(engine::Color a, engine::Color b);

}  // namespace hm::look
