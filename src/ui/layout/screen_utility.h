#pragma once

// ScreenUtility watches the screen: it keeps the safe area (the part of the screen that no notch
// or system bar covers) and announces each change of the screen's size, checked once a frame
// before drawing. A change of the safe area alone, at the same size, is not picked up. Its
// state belongs to the running application.

#include "engine/async/event.h"
#include "engine/base/math.h"

namespace hm {

struct ScreenResolution {
    int width = 0, height = 0;
    int refreshRate = 0;
    bool operator==(const ScreenResolution&) const = default;
};

// Two corners of a rectangle in fractions of the screen's width and height.
struct Corners {
    engine::Vec3 BottomLeft, UpperRight;
};

class IScreenResolutionListener {
public:
    virtual ~IScreenResolutionListener() = default;
    virtual void OnResolutionChanged(ScreenResolution resolution) = 0;
};

class ScreenUtility {
public:
    // Once, after the first scene has loaded: the safe area becomes the whole screen until the
    // first frame is drawn.
    static void Init();

    // The screen's size now, not the one last seen.
    static ScreenResolution Resolution();
    // The safe area as last seen, in screen pixels; empty before Init.
    static engine::Rect SafeArea();
    // The host's safe area now.
    static engine::Rect GetSafeAreaRect();
    static engine::Rect GetSafeArea(ScreenResolution& resolution);
    static Corners SafeAreaCorners();

    static engine::Event<ScreenResolution>& ResolutionChanged();

private:
    struct State;
    static State& Shared();
    static void BeforeRender();
};

}  // namespace hm
