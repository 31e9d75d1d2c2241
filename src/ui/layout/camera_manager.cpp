/*
 * Keeps one camera reference in the application's state, which ViewCamera sets in Awake and gives
 * up in OnDestroy. The size queries read the screen and that camera anew on each call and store
 * nothing.
 */
#include "ui/layout/camera_manager.h"

#include "engine/physics/screen.h"

namespace hm {

struct CameraManager::State {
    engine::Ref<ViewCamera> main;
};

CameraManager::State& CameraManager::Shared() {
    return engine::Runtime::Get().State<State>();
}

ViewCamera* CameraManager::MainCamera() {
    return Shared().main.Get();
}

void CameraManager::Register(ViewCamera& camera) {
    Shared().main = &camera;
}

void CameraManager::Release(ViewCamera& camera) {
    State& state = Shared();
    // An earlier camera may be destroyed after a later one has registered; without this test it
    // would clear its successor.
    if (state.main.Get() == &camera) state.main = nullptr;
}

engine::Vec2 CameraManager::GetScreenSize() {
    ViewCamera* view = MainCamera();
    if (!view || !view->Camera()) return {};
    engine::Vec3 corner{static_cast<float>(engine::Screen::Width()),
                        static_cast<float>(engine::Screen::Height()), 0};
    // The upper right corner lies half the view from the origin, so a corner at (3, 5) means a
    // screen of 6 by 10 units.
    return view->Camera()->ScreenToWorldPoint(corner).XY() * 2;
}

float CameraManager::GetPixelSize() {
    int width = engine::Screen::Width();
    return width > 0 ? GetScreenSize().x / static_cast<float>(width) : 0;
}

void ViewCamera::Awake() {
    _camera = GetComponent<engine::Camera>();
    CameraManager::Register(*this);
}

void ViewCamera::OnDestroy() {
    // The application's state may already be gone when the last scene is torn down.
    if (engine::Runtime::Current()) CameraManager::Release(*this);
}

}  // namespace hm
