#pragma once

// A runtime on a headless screen of 1080 by 1920 with the UI, its event system and the camera
// system, a canvas whose units are pixels, and fingers and a mouse that act through injected
// host events, one frame at a time.

#include <chrono>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/host/headless/headless_host.h"
#include "engine/physics/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/events/event_system.h"

namespace engine::testing {

using namespace std::chrono_literals;

class Solid : public ComponentBase<Solid, Graphic> {
protected:
    void PopulateMesh(Mesh& mesh) override {
        mesh.AddRect(Transform().LocalRect(), Color32::From(GetColor()));
    }
};

class PointerTest : public ::testing::Test {
protected:
    PointerTest() {
        runtime.AddSystem<CameraSystem>();
        runtime.AddSystem<UISystem>(runtime);
        runtime.AddSystem<EventSystem>(runtime);
        Node& root = runtime.Scenes().PersistentScene().CreateRoot("Canvas");
        canvas = &root.AddComponent<Canvas>();
        Frame();
    }

    // A solid panel centred `offset` pixels from its parent's centre.
    Node& Panel(Node& parent, std::string name, Vec2 size, Vec2 offset = {}) {
        Node& node = parent.AddChild(std::move(name));
        node.Transform().Place({0.5f, 0.5f}, size, offset);
        node.AddComponent<Solid>();
        return node;
    }
    Node& Panel(std::string name, Vec2 size, Vec2 offset = {}) {
        return Panel(canvas->GetNode(), std::move(name), size, offset);
    }
    // The screen point `offset` pixels from the screen's centre.
    static Vec2 At(Vec2 offset) { return Vec2{540, 960} + offset; }

    void Frame(std::chrono::duration<double> step = 16ms) {
        host.Advance(step);
        runtime.Frame();
    }
    void Frames(int count, std::chrono::duration<double> step = 16ms) {
        for (int i = 0; i < count; ++i) Frame(step);
    }
    void Send(PointerEvent::Phase phase, int id, Vec2 point) {
        host.Inject(PointerEvent{phase, id, point});
    }
    void Down(int id, Vec2 point) { Send(PointerEvent::Phase::Down, id, point); }
    void Move(int id, Vec2 point) { Send(PointerEvent::Phase::Move, id, point); }
    void Up(int id, Vec2 point) { Send(PointerEvent::Phase::Up, id, point); }
    void Tap(Vec2 point, int id = 0) {
        Down(id, point);
        Frame();
        Up(id, point);
        Frame();
    }
    // A finger pressed at `from`, moved to `to` in even steps of one frame each, and lifted.
    void Swipe(Vec2 from, Vec2 to, int steps, int id = 0, bool lift = true) {
        Down(id, from);
        Frame();
        for (int i = 1; i <= steps; ++i) {
            Move(id, Vec2::Lerp(from, to, static_cast<float>(i) / steps));
            Frame();
        }
        if (!lift) return;
        Up(id, to);
        Frame();
    }

    HeadlessHost host{{.width = 1080, .height = 1920}};
    Runtime runtime{host, {}};
    Canvas* canvas = nullptr;
};

}  // namespace engine::testing
