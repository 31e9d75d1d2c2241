#pragma once

// AutoSizeCamera frames the gameplay camera for the screen it starts on: known phone and tablet
// resolutions, then a few common shapes, each have the orthographic size that shows the board
// whole; other screens keep the authored size. On its first frame it puts the authored HUD
// objects on their markers.

#include <optional>

#include "engine/scene/node.h"

namespace hm {

class AutoSizeCamera : public engine::ComponentBase<AutoSizeCamera> {
public:
    // The size for a screen in pixels, or none for a screen the table does not know.
    static std::optional<float> OrthographicSizeFor(int width, int height);

    int sWidth = 0, sHeight = 0;
    engine::Ref<engine::Node> textLevelObject, textLevelPosition;
    engine::Ref<engine::Node> buttonPauseObject, buttonPausePosition;
    engine::Ref<engine::Node> timerObject, timerPosition;
    engine::Ref<engine::Node> starObject, starPosition;
    // Authored beside the others, but left where they are.
    engine::Ref<engine::Node> buttonHelpObject, buttonFreezeObject;
    engine::Ref<engine::Node> buttonsHelpPosition, buttonsFreezePosition;

protected:
    void Awake() override;
    void Start() override;
};

}  // namespace hm
