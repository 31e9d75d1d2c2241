#pragma once

// CameraManager knows the camera that shows the current screen's world: the ViewCamera made
// last, until it goes. From it come the world size of the screen and of one pixel.

#include "engine/physics/camera.h"

namespace hm {

class ViewCamera : public engine::ComponentBase<ViewCamera> {
public:
    engine::Camera* Camera() const { return _camera.Get(); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Ref<engine::Camera> _camera;
};

class CameraManager {
public:
    static ViewCamera* MainCamera();
    // A later camera takes the place of an earlier one.
    static void Register(ViewCamera& camera);
    // Forgets the camera only if it is the registered one.
    static void Release(ViewCamera& camera);

    // The world width and height of the screen for a camera centred on the origin; (0, 0)
    // without a camera.
    static engine::Vec2 GetScreenSize();
    // World units per screen pixel; 0 without a camera.
    static float GetPixelSize();

private:
    struct State;
    static State& Shared();
};

}  // namespace hm
