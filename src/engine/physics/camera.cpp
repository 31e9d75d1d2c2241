/*
 * Converts points between screen and world for each camera and keeps the list of cameras that the
 * rest of the engine asks. Cameras enter and leave that list through OnEnable and OnDisable, and
 * their order in it decides which one is main. Without an orthographic size both conversions
 * return their input unchanged; with one they scale around the centre of the viewport.
 */
#include "engine/physics/camera.h"

#include <algorithm>

#include "engine/log/log.h"

namespace engine {

Camera* Camera::Main() {
    CameraSystem* system = CameraSystem::Current();
    if (!system) return nullptr;
    for (Camera* camera : system->Cameras())
        if (camera->IsMain()) return camera;
    return nullptr;
}

void Camera::OnEnable() {
    if (CameraSystem* system = CameraSystem::Current())
        system->Register(*this);
    else
        Log::Warning("[Camera] No camera system runs; this camera is not found as main");
}

void Camera::OnDisable() {
    if (CameraSystem* system = CameraSystem::Current()) system->Unregister(*this);
}

void Camera::SetOrthographicSize(std::optional<float> size) {
    // Zero, negative and NaN sizes all fail the comparison and become none, so UnitsPerPixel never
    // yields a zero scale from the size.
    _orthographicSize = size && *size > 0 ? size : std::nullopt;
}

Vec2 Camera::ScreenSize() const {
    Runtime* runtime = Runtime::Current();
    return runtime ? runtime->Scenes().ScreenSize() : Vec2{1080, 1920};
}

Rect Camera::PixelRect() const {
    Vec2 screen = ScreenSize();
    return {_viewportRect.x * screen.x, _viewportRect.y * screen.y, _viewportRect.width * screen.x,
            _viewportRect.height * screen.y};
}

// Callers must have checked that _orthographicSize is set, as it is dereferenced here. Size 5 on a
// viewport 1920 pixels high gives 10 / 1920 units a pixel; a viewport without height gives 1
// instead of dividing by zero.
float Camera::UnitsPerPixel() const {
    float height = PixelRect().height;
    return height > 0 ? 2 * *_orthographicSize / height : 1;
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
    if (!_orthographicSize) return screen;
    // With size 5 on a full 1080 x 1920 viewport, the top middle (540, 1920) is (0, 960) from the
    // centre and so maps to (0, 5).
    Vec2 world = (screen.XY() - PixelRect().Center()) * UnitsPerPixel();
    return {world.x, world.y, screen.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    if (!_orthographicSize) return world;
    Vec2 screen = world.XY() / UnitsPerPixel() + PixelRect().Center();
    return {screen.x, screen.y, world.z};
}

Ray Camera::ScreenPointToRay(Vec2 screen) const {
    return {ScreenToWorldPoint(Vec3(screen)), {0, 0, 1}};
}

bool RectangleContainsScreenPoint(const RectTransform& rect, Vec2 screenPoint,
                                  const Camera* camera) {
    if (!camera) camera = Camera::Main();
    // With no camera at all the screen point is taken as the world point, as a camera without an
    // orthographic size would do.
    Vec2 world = camera ? camera->ScreenToWorldPoint(Vec3(screenPoint)).XY() : screenPoint;
    return rect.LocalRect().Contains(rect.InverseTransformPoint(world));
}

CameraSystem* CameraSystem::Current() {
    Runtime* runtime = Runtime::Current();
    return runtime ? runtime->FindSystem<CameraSystem>() : nullptr;
}

std::vector<Camera*> CameraSystem::Cameras() {
    std::erase_if(_cameras, [](const Ref<Camera>& each) { return !each; });
    std::vector<Camera*> cameras;
    for (const Ref<Camera>& each : _cameras)
        if (each->IsActiveAndEnabled()) cameras.push_back(each.Get());
    return cameras;
}

void CameraSystem::Register(Camera& camera) {
    // A camera registered twice keeps its first place, so it does not lose its rank as main.
    if (std::none_of(_cameras.begin(), _cameras.end(),
                     [&](const Ref<Camera>& each) { return each.Get() == &camera; }))
        _cameras.emplace_back(&camera);
}

void CameraSystem::Unregister(Camera& camera) {
    std::erase_if(_cameras, [&](const Ref<Camera>& each) { return each.Get() == &camera; });
}

void CameraSystem::PreRender() {
    BeforeRender.Raise();
    // Listeners may enable or destroy cameras; the list is taken first.
    std::vector<Ref<Camera>> cameras(_cameras.begin(), _cameras.end());
    // Each reference is tested again just before its turn, because an earlier listener may have
    // destroyed or disabled that camera.
    for (const Ref<Camera>& camera : cameras)
        if (camera && camera->IsActiveAndEnabled()) camera->PreRender.Raise();
}

}  // namespace engine
