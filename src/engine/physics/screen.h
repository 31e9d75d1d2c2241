#pragma once

// Screen answers the metrics of the running application's screen as its host reports them now:
// size, density, orientation and the safe area (the part that no notch or system bar covers).

#include "engine/base/math.h"

namespace engine {

// Which way the screen is held, as its size tells.
enum class ScreenOrientation { Portrait, Landscape };

class Screen {
public:
    static int Width();
    static int Height();
    static float Dpi();
    // Portrait when the screen is at least as tall as it is wide.
    static ScreenOrientation Orientation();
    // In pixels, y-up; the whole screen when the host reports none.
    static Rect SafeArea();
};

}  // namespace engine
