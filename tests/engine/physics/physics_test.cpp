#include <gtest/gtest.h>

#include "engine/physics/camera.h"
#include "engine/physics/physics_2d.h"
#include "engine/physics/screen.h"
#include "engine/ui/events/pointer_fixture.h"

namespace engine::testing {
namespace {

class PhysicsTest : public PointerTest {
protected:
    PhysicsTest() {
        camera = &runtime.Scenes().PersistentScene().CreateRoot("Camera").AddComponent<Camera>();
    }
    // What a tap at a screen point hits: the camera's ray reduced to the plane.
    Collider2D* TapHits(Vec2 screen, unsigned mask = Physics2D::DefaultRaycastLayers) {
        Ray ray = Camera::Main()->ScreenPointToRay(screen);
        return Physics2D::Raycast(ray.origin.XY(), ray.direction.XY(), INFINITY, mask)
            .collider.Get();
    }
    Camera* camera = nullptr;
};

TEST_F(PhysicsTest, ATapRayHitsTheCollidersUnderItOnTheMaskedLayers) {
    EXPECT_EQ(Camera::Main(), camera);
    Ray ray = camera->ScreenPointToRay({100, 200});
    EXPECT_EQ(ray.origin, (Vec3{100, 200, 0}));
    EXPECT_EQ(ray.direction, (Vec3{0, 0, 1}));

    Node& boxNode = Panel("Box", {200, 100});
    auto& box = boxNode.AddComponent<BoxCollider2D>();
    Node& ringNode = Panel("Ring", {10, 10}, {0, 400});
    auto& ring = ringNode.AddComponent<CircleCollider2D>();
    ring.SetRadius(60);

    EXPECT_EQ(TapHits(At({95, 45})), &box);
    EXPECT_EQ(TapHits(At({105, 0})), nullptr);
    EXPECT_EQ(TapHits(At({0, 455})), &ring);
    EXPECT_EQ(TapHits(At({45, 445})), nullptr);  // inside the ring's square, outside its circle

    // The shape turns and scales with its node, and can be set apart from the node's rectangle.
    boxNode.Transform().SetRotation(90);
    EXPECT_EQ(TapHits(At({0, 95})), &box);
    EXPECT_EQ(TapHits(At({95, 0})), nullptr);
    box.SetSize(Vec2{40, 40});
    box.SetOffset({100, 0});
    EXPECT_EQ(TapHits(At({0, 100})), &box);
    EXPECT_EQ(TapHits(At({0, 0})), nullptr);
    ringNode.Transform().SetLocalScale({2, 2});
    EXPECT_EQ(TapHits(At({0, 515})), &ring);

    // Layers outside the mask, inactive nodes and disabled colliders are not hit.
    ring.SetLayer(Collider2D::IgnoreRaycastLayer);
    EXPECT_EQ(TapHits(At({0, 400})), nullptr);
    EXPECT_EQ(TapHits(At({0, 400}), Physics2D::AllLayers), &ring);
    EXPECT_EQ(Physics2D::OverlapPoint(At({0, 400}), Physics2D::AllLayers), &ring);
    ringNode.SetActive(false);
    EXPECT_EQ(TapHits(At({0, 400}), Physics2D::AllLayers), nullptr);
    box.SetEnabled(false);
    EXPECT_EQ(TapHits(At({0, 100})), nullptr);
}

TEST_F(PhysicsTest, ARayWithADirectionHitsTheNearestColliderWithinItsReach) {
    Node& near = Panel("Near", {100, 100}, {300, 0});
    auto& nearBox = near.AddComponent<BoxCollider2D>();
    Node& far = Panel("Far", {10, 10}, {600, 0});
    auto& farCircle = far.AddComponent<CircleCollider2D>();
    farCircle.SetRadius(50);

    RaycastHit2D hit = Physics2D::Raycast(At({0, 0}), {2, 0});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider.Get(), &nearBox);
    EXPECT_FLOAT_EQ(hit.distance, 250);
    EXPECT_FLOAT_EQ(hit.point.x, At({250, 0}).x);
    EXPECT_FALSE(Physics2D::Raycast(At({0, 0}), {1, 0}, 200));
    EXPECT_FALSE(Physics2D::Raycast(At({0, 0}), {-1, 0}));
    near.SetActive(false);
    hit = Physics2D::Raycast(At({0, 0}), {1, 0});
    EXPECT_EQ(hit.collider.Get(), &farCircle);
    EXPECT_NEAR(hit.distance, 550, 1e-3);
    // A node scaled to nothing has no shape left to hit.
    far.Transform().SetLocalScale({0, 0});
    EXPECT_FALSE(Physics2D::Raycast(At({0, 0}), {1, 0}));
}

TEST_F(PhysicsTest, ASizedCameraMapsTheScreenOntoTheWorldAroundItsOrigin) {
    // The screen is 1920 pixels high: 2 x 4.8 world units, so one unit is 200 pixels.
    camera->SetOrthographicSize(4.8f);
    Vec3 world = camera->ScreenToWorldPoint({740, 1160, 3});
    EXPECT_NEAR(world.x, 1, 1e-5);
    EXPECT_NEAR(world.y, 1, 1e-5);
    EXPECT_EQ(world.z, 3);
    Vec3 back = camera->WorldToScreenPoint(world);
    EXPECT_NEAR(back.x, 740, 1e-3);
    EXPECT_NEAR(back.y, 1160, 1e-3);
    EXPECT_EQ(camera->PixelRect(), (Rect{0, 0, 1080, 1920}));

    // In pixels again, a rectangle contains the screen points over it.
    camera->SetOrthographicSize(std::nullopt);
    Node& panel = Panel("Panel", {200, 200});
    EXPECT_TRUE(RectangleContainsScreenPoint(panel.Transform(), At({99, -99})));
    EXPECT_FALSE(RectangleContainsScreenPoint(panel.Transform(), At({101, 0})));

    // A second camera marked main takes over only once the first one is gone.
    auto& other = runtime.Scenes().PersistentScene().CreateRoot("Other").AddComponent<Camera>();
    EXPECT_EQ(Camera::Main(), camera);
    camera->GetNode().Destroy();
    EXPECT_EQ(Camera::Main(), &other);
}

TEST_F(PhysicsTest, CamerasAreToldOnceAFrameBeforeDrawing) {
    int cameraCalls = 0, frameCalls = 0;
    Subscription a = camera->PreRender.Subscribe([&] { ++cameraCalls; });
    Subscription b = runtime.System<CameraSystem>().BeforeRender.Subscribe([&] { ++frameCalls; });
    Frames(3);
    EXPECT_EQ(cameraCalls, 3);
    EXPECT_EQ(frameCalls, 3);
    camera->SetEnabled(false);
    Frame();
    EXPECT_EQ(cameraCalls, 3);
    EXPECT_EQ(frameCalls, 4);
}

TEST_F(PhysicsTest, TheScreenReportsTheHostsMetrics) {
    EXPECT_EQ(Screen::Width(), 1080);
    EXPECT_EQ(Screen::Height(), 1920);
    EXPECT_EQ(Screen::Orientation(), ScreenOrientation::Portrait);
    EXPECT_EQ(Screen::SafeArea(), (Rect{0, 0, 1080, 1920}));
    host.SetSafeArea({0, 60, 1080, 1800});
    host.Resize(1920, 1080);
    Frame();
    EXPECT_EQ(Screen::Width(), 1920);
    EXPECT_EQ(Screen::Orientation(), ScreenOrientation::Landscape);
    EXPECT_EQ(Screen::SafeArea(), (Rect{0, 60, 1080, 1800}));
    EXPECT_EQ(camera->PixelRect(), (Rect{0, 0, 1920, 1080}));
}

}  // namespace
}  // namespace engine::testing
