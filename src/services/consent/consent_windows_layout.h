#pragma once

// What the consent scene's two windows look like. Each is built hidden under the scene's canvas
// and answers its component, whose buttons and links are wired here.

#include "engine/scene/node.h"
#include "services/consent/no_internet_connection_popup.h"
#include "services/consent/welcome_screen.h"

namespace hm {

WelcomeScreen& BuildWelcomeScreen(engine::Node& parent);
NoInternetConnectionPopup& BuildNoInternetConnectionPopup(engine::Node& parent);

}  // namespace hm
