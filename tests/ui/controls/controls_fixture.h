#pragma once

// The game's controls on a headless 1080 by 1920 screen, driven by real taps: the test app with
// the camera, event and tween systems, and a canvas whose units are pixels.

#include <string>

#include <gtest/gtest.h>

#include "engine/physics/camera.h"
#include "engine/scene/scene.h"
#include "engine/tween/tween_system.h"
#include "engine/ui/canvas.h"
#include "engine/ui/events/event_system.h"
#include "support/engine/test_app.h"

namespace hm::testing {

using namespace std::chrono_literals;

class Solid : public engine::ComponentBase<Solid, engine::Graphic> {
protected:
    void PopulateMesh(engine::Mesh& mesh) override {
        mesh.AddRect(Transform().LocalRect(), engine::Color32::From(GetColor()));
    }
};

class ControlsTest : public ::testing::Test {
protected:
    ControlsTest() {
        runtime.AddSystem<engine::CameraSystem>();
        runtime.AddSystem<engine::EventSystem>(runtime);
        engine::TweenSystem::Install(runtime);
        canvas = &runtime.Scenes().PersistentScene().CreateRoot("Canvas");
        canvas->AddComponent<engine::Canvas>();
        app.Frames(1);
    }

    // A node centred `offset` pixels from its parent's centre.
    static engine::Node& Child(engine::Node& parent, std::string name, engine::Vec2 size,
                               engine::Vec2 offset = {}) {
        engine::Node& node = parent.AddChild(std::move(name));
        node.Transform().Place({0.5f, 0.5f}, size, offset);
        return node;
    }
    // The screen point at the middle of a node.
    static engine::Vec2 CentreOf(engine::Node& node) {
        return node.Transform().TransformPoint(node.Transform().LocalRect().Center());
    }
    void TapOn(engine::Node& node) { app.TapAt(CentreOf(node)); }

    engine::TestApp app;
    engine::Runtime& runtime = app.App();
    engine::Node* canvas = nullptr;
};

}  // namespace hm::testing
