#pragma once

// A headless phone screen with the camera system (which tells the screen watcher before each
// frame is drawn) and the UI system, one frame at a time.

#include <chrono>

#include <gtest/gtest.h>

#include "engine/host/headless/headless_host.h"
#include "engine/physics/camera.h"
#include "engine/runtime/runtime.h"
#include "engine/ui/canvas.h"
#include "support/engine/step_frames.h"

namespace hm::testing {

using namespace std::chrono_literals;

class LayoutTest : public ::testing::Test {
protected:
    LayoutTest() {
        runtime.AddSystem<engine::CameraSystem>();
        runtime.AddSystem<engine::UISystem>(runtime);
        canvas = &runtime.Scenes().PersistentScene().CreateRoot("Canvas");
        canvas->AddComponent<engine::Canvas>();
    }
    void Frames(int count = 1) { engine::StepFrames(host, runtime, count, 16ms); }

    engine::HeadlessHost host{{.width = 1080, .height = 1920}};
    engine::Runtime runtime{host, {}};
    engine::Node* canvas = nullptr;
};

}  // namespace hm::testing
