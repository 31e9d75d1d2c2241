#pragma once

// The layout kit: one call a piece, so that a screen's layout file reads as a short declaration
// of what it shows (a panel, a title, a column of labels, a row of buttons) and every measure
// and colour comes from the theme. Texts are string-table keys. Build inside one build batch
// (a template or a scene builder), so that components see their settings in Awake.
//
//     auto frame = look::PopupFrame(root, {.title = "pause_title"});
//     look::Label(frame.content, "pause_message");
//     look::Button(frame.buttons, "Home", {.role = ButtonRole::Secondary, .label = "button_home"});
//     look::Button(frame.buttons, "Continue", {.label = "button_continue"});

#include <string>
#include <string_view>

#include "engine/scene/scene.h"
#include "engine/ui/text.h"
#include "look/parts.h"
#include "look/theme.h"
#include "ui/controls/ui_button.h"
#include "ui/controls/ui_toggle.h"

namespace hm::look {

// The design size of every screen.
inline constexpr engine::Vec2 kDesignSize{1080, 1920};

// A root canvas that shows the 1080 by 1920 design whole on any portrait screen. Higher sorting
// orders draw above lower ones.
engine::Node& CanvasRoot(engine::Scene& scene, std::string name, int sortingOrder = 0);
// The part of the parent that no notch or system bar covers.
engine::Node& SafeArea(engine::Node& parent);
// A full-size plain fill behind a screen.
engine::Node& Backdrop(engine::Node& parent, Surface surface = Surface::Paper);

// A rounded paper panel with its soft shadow. Children added to it draw on the paper; give it a
// layout group (Column) or place them.
engine::Node& Panel(engine::Node& parent, std::string name, engine::Vec2 size = {});

// A text by key in one of the theme's styles, coloured for the surface it sits on.
engine::Text& Label(engine::Node& parent, std::string_view key, TextStyle style = TextStyle::Body,
                    Surface on = Surface::Paper);
// The same with a text that is not in the tables (a number, a count filled in by code).
engine::Text& Value(engine::Node& parent, std::string name, std::string text,
                    TextStyle style = TextStyle::Number, Surface on = Surface::Paper);

// A popup's ribbon title.
engine::Node& Title(engine::Node& parent, std::string_view key, float width = 760);

// A picture of the art at a size.
ArtImage& Icon(engine::Node& parent, std::string_view art, float size);

enum class ButtonRole { Main, Secondary, Reward, Disabled };
struct ButtonStyle {
    ButtonRole role = ButtonRole::Main;
    std::string_view label;  // a string-table key; empty for none
    std::string_view icon;   // art before the label; empty for none
    float width = 0;         // 0 shares the row's width with the other buttons
    float height = 0;        // 0 takes the theme's height for the role
};
// A raised button that visibly presses. Disabled looks grey and does not press or click.
UIButton& Button(engine::Node& parent, std::string name, ButtonStyle style);
// Changes a button's role later (a price the player can no longer pay turns it Disabled).
void SetButtonRole(UIButton& button, ButtonRole role);
// A round paper button with an icon.
UIButton& IconButton(engine::Node& parent, std::string name, std::string_view icon, float size = 0);
// An on-off switch in the toggle art at its own proportions, as high as a finger needs: grey
// while off, teal while on, the knob sliding between. Callers listen to its Changed.
AnimatedToggle& Switch(engine::Node& parent, std::string name);
engine::Vec2 SwitchSize();

// Children side by side, one above the other, or in cells; centred.
engine::Node& Row(engine::Node& parent, std::string name, float spacing = -1);
engine::Node& Column(engine::Node& parent, std::string name, float spacing = -1);
engine::Node& Grid(engine::Node& parent, std::string name, engine::Vec2 cell, int columns,
                   float spacing = -1);
// Room between pieces of a row or column; 0 takes what is left over.
engine::Node& Spacer(engine::Node& parent, float size = 0);

// A counter pill: an icon and a number on teal (the coin counter and its kind).
struct BadgeParts {
    engine::Node& node;
    engine::Text& value;
};
BadgeParts Badge(engine::Node& parent, std::string name, std::string_view icon, std::string value);

// The standard popup: a stretched root for the popup component, a dimmed-paper panel in the
// middle with a ribbon title, an optional close button on its corner, a content column and a
// row of buttons below it. The panel grows with its content.
struct PopupFrameStyle {
    std::string_view title;  // a key; empty for no ribbon
    bool closeButton = true;
    float width = 0;  // 0 takes the theme's popup width
    // False for a popup whose content holds all it shows: an empty row would still take the
    // column's gap and leave the panel's foot deeper than its head.
    bool buttonRow = true;
};
struct PopupParts {
    engine::Node& root;
    engine::Node& panel;
    engine::Node& content;
    engine::Node& buttons;
    UIButton* close = nullptr;
};
PopupParts PopupFrame(engine::Node& parent, std::string name, PopupFrameStyle style);

}  // namespace hm::look
