#pragma once

// Camera maps between the screen and the world. The UI lives in screen space, where the world
// is the screen's pixels, and that is what a camera shows unless given an orthographic size:
// then it is centred on the world's origin and shows twice that many world units from the
// bottom of the screen to its top. A tap's ray goes from the tap's world point straight into
// the screen.
//
// The main camera is the earliest enabled camera marked main. Each camera raises PreRender
// once a frame, before the frame is drawn, through the CameraSystem.

#include <optional>

#include "engine/async/event.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/node.h"

namespace engine {

// A half-line from an origin along a unit direction, as a tap is cast into the scene.
struct Ray {
    Vec3 origin;
    Vec3 direction{0, 0, 1};
    Vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

class Camera : public ComponentBase<Camera> {
public:
    // The main camera, or null.
    static Camera* Main();
    bool IsMain() const { return _main; }
    void SetMain(bool main) { _main = main; }

    // Half the screen's height in world units; none shows the world in pixels.
    std::optional<float> OrthographicSize() const { return _orthographicSize; }
    void SetOrthographicSize(std::optional<float> size);

    // The part of the screen it draws to, in fractions of the screen (by default all of it),
    // and the same in pixels.
    Rect ViewportRect() const { return _viewportRect; }
    void SetViewportRect(Rect rect) { _viewportRect = rect; }
    Rect PixelRect() const;

    // The screen's z (depth) passes through as the world's.
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    Vec3 WorldToScreenPoint(Vec3 world) const;
    Ray ScreenPointToRay(Vec2 screen) const;

    Event<> PreRender;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Vec2 ScreenSize() const;
    float UnitsPerPixel() const;

    bool _main = true;
    std::optional<float> _orthographicSize;
    Rect _viewportRect{0, 0, 1, 1};
};

// Whether a screen point lies inside a rectangle as the camera sees it (the main camera's
// screen space when none is given).
bool RectangleContainsScreenPoint(const RectTransform& rect, Vec2 screenPoint,
                                  const Camera* camera = nullptr);

// Raises the cameras' PreRender, and BeforeRender for anything that watches every frame
// without a camera. Add it before the UISystem, so that what listeners change is laid out in
// the same frame.
class CameraSystem : public RuntimeSystem {
public:
    static CameraSystem* Current();
    Event<> BeforeRender;

    // Enabled cameras, earliest enabled first.
    std::vector<Camera*> Cameras();
    void Register(Camera& camera);
    void Unregister(Camera& camera);

    void PreRender() override;

private:
    std::vector<Ref<Camera>> _cameras;
};

}  // namespace engine
