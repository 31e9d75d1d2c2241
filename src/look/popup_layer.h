#pragma once

// The layers that draw above every screen: the popup layer (the popup service with its dimmed
// background, its input blocker and, beneath the popups, the loading overlay) and the system
// layer where the desktop draws what a phone's own system would show (dialogs, the review
// prompt). Also the built-in templates and settings assets these need.

#include <vector>

#include "engine/scene/scene.h"
#include "ui/views/popup_manager.h"

namespace hm::look {

inline constexpr int kPopupLayerOrder = 100;
inline constexpr int kSystemLayerOrder = 32000;

// Registers "UI/LoadindScreen" (the loading overlay) with Templates and "UI/Pool" (the pooled
// input blocker) with SettingsAssets. Safe to call again.
void RegisterLookAssets();

// Builds the popup service in the scene: its canvas sorted above the screens, the loading
// overlay's TransitionManager as its first child (so popups draw above the overlay), then the
// dimmed background. The service makes the popups of the list a frame later.
PopupManager& InstallPopupLayer(engine::Scene& scene, std::vector<ViewSource> popups = {});

// The overlay as the template builds it, under the parent.
engine::Node& BuildLoadingScreen(engine::Node& parent);

// The canvas above everything, made on first use in the scene that outlives scene loads.
engine::Node& SystemLayer();

}  // namespace hm::look
