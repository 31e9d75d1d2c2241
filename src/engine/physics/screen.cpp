#include "engine/physics/screen.h"

#include "engine/runtime/runtime.h"

namespace engine {

namespace {
ScreenInfo Info() {
    Runtime* runtime = Runtime::Current();
    // Without a running application there is no screen: the defaults of the design size.
    return runtime ? runtime->GetHost().Screen() : ScreenInfo{};
}
}  // namespace

int Screen::Width() {
    return Info().width;
}
int Screen::Height() {
    return Info().height;
}
float Screen::Dpi() {
    return Info().dpi;
}

ScreenOrientation Screen::Orientation() {
    ScreenInfo info = Info();
    return info.height >= info.width ? ScreenOrientation::Portrait : ScreenOrientation::Landscape;
}

Rect Screen::SafeArea() {
    ScreenInfo info = Info();
    if (info.safeArea.Empty())
        return {0, 0, static_cast<float>(info.width), static_cast<float>(info.height)};
    return info.safeArea;
}

}  // namespace engine
