#pragma once

// The theme's pressable faces for the level screens' own kinds of button (booster, coin and
// quest buttons), which the kit's buttons cannot be since it makes plain ones. The face art
// switches to its pressed picture and the content child sinks with it, as the kit's do.

#include <string>

#include "engine/scene/node.h"
#include "look/art.h"
#include "look/parts.h"
#include "ui/controls/ui_button.h"

namespace hm {

enum class ButtonFaceArt { Main, Secondary, Reward, Round };

// Adds the face, a "Content" child over it and the button of type TButton to `node`.
template <typename TButton>
TButton& FaceButton(engine::Node& node, engine::Vec2 size, ButtonFaceArt art) {
    const char* up = "button_main_up";
    const char* pressed = "button_main_pressed";
    switch (art) {
        case ButtonFaceArt::Main:
            break;
        case ButtonFaceArt::Secondary:
            up = "button_secondary_up", pressed = "button_secondary_pressed";
            break;
        case ButtonFaceArt::Reward:
            up = "button_reward_up", pressed = "button_reward_pressed";
            break;
        case ButtonFaceArt::Round:
            up = "round_button_up", pressed = "round_button_pressed";
            break;
    }
    node.Transform().SetSize(size);
    auto& face = node.AddComponent<look::ArtImage>();
    face.SetArt(up);
    // The art is 128 units high; the face proper sits between its base and its top.
    float k = size.y / 128;
    engine::Node& content = node.AddChild("Content");
    if (art == ButtonFaceArt::Round)
        content.Transform().Stretch(0, 12 * k, 0, 0);
    else
        content.Transform().Stretch(36 * k, 20 * k, 36 * k, 4 * k);

    auto& button = node.AddComponent<TButton>();
    button.SetTargetGraphic(&face);
    button.SetColors({.normal = engine::Color::White(),
                      .pressed = engine::Color::White(),
                      .disabled = engine::Color::White()});
    auto& press = node.AddComponent<look::ButtonFace>();
    press._button = &button;
    press._face = &face;
    press._content = &content;
    press.SetArt(up, pressed, (art == ButtonFaceArt::Round ? 6 : 8) * k);
    return button;
}

}  // namespace hm
