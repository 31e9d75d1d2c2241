/*
 * Answers the theme's questions of size, font, fill and text colour, and measures the contrast
 * between two colours. The palette list is generated from the same include as the fields of
 * Palette, so the two cannot drift apart.
 */
#include "look/theme.h"

#include <algorithm>
#include <cmath>

namespace hm::look {

const std::vector<PaletteEntry>& PaletteEntries() {
    // The include expands once per colour, with HM_PALETTE defined here to yield a list entry
    // instead of a field. The list is built on the first call and lives until the program ends.
    static const std::vector<PaletteEntry> entries = {
#define HM_PALETTE(name, fileName, hex) {fileName, engine::Color::Hex(hex)},
#include "look/palette.inc"
#undef HM_PALETTE
    };
    return entries;
}

float Theme::Size(TextStyle style) const {
    switch (style) {
        case TextStyle::Title:
            return type.title;
        case TextStyle::Heading:
            return type.heading;
        case TextStyle::Body:
            return type.body;
        case TextStyle::Caption:
            return type.caption;
        case TextStyle::Number:
            return type.number;
        case TextStyle::Button:
            return type.button;
    }
    // Reached only by a value outside the enumerators.
    return type.body;
}

const engine::Font& Theme::FontFor(TextStyle style) const {
    return style == TextStyle::Body || style == TextStyle::Caption ? regular : bold;
}

engine::Color Theme::Fill(Surface surface) const {
    switch (surface) {
        case Surface::Paper:
            return palette.paper;
        case Surface::PaperShade:
            return palette.paperShade;
        case Surface::Teal:
            return palette.teal;
        case Surface::Coral:
            return palette.coral;
        case Surface::Gold:
            return palette.gold;
        case Surface::Ice:
            return palette.iceLight;
        case Surface::Grey:
            return palette.greyLight;
    }
    return palette.paper;
}

engine::Color Theme::TextOn(Surface surface) const {
    switch (surface) {
        case Surface::Teal:
            return palette.white;
        case Surface::Paper:
        case Surface::PaperShade:
        case Surface::Ice:
            return palette.tealDark;
        case Surface::Coral:
        case Surface::Gold:
        case Surface::Grey:
            return palette.ink;
    }
    return palette.ink;
}

const Theme& CurrentTheme() {
    static const Theme theme;
    return theme;
}

namespace {
// Relative luminance as WCAG defines it: each sRGB channel, from 0 to 1, is made linear before the
// weighted sum. The weights add up to 1, so white gives 1 and black 0. Alpha is ignored.
float Luminance(engine::Color c) {
    auto linear = [](float v) {
        return v <= 0.04045f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f);
    };
    return 0.2126f * linear(c.r) + 0.7152f * linear(c.g) + 0.0722f * linear(c.b);
}
}  // namespace

float ContrastRatio(engine::Color a, engine::Color b) {
    float la = Luminance(a), lb = Luminance(b);
    // The lighter colour goes on top, so the order of the arguments does not matter. White on
    // black gives 1.05 / 0.05 = 21, and equal colours give 1.
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

}  // namespace hm::look
