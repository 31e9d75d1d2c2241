#pragma once

// A running application on a stepped clock with the tween system, for the tween tests. Frames
// are 125 ms, which sums exactly, so a tween lands on its end in the frame the test expects.

#include <chrono>
#include <memory>

#include <gtest/gtest.h>

#include "engine/host/headless/headless_host.h"
#include "engine/runtime/runtime.h"
#include "engine/tween/tweens.h"

namespace engine {

class TweenFixture : public ::testing::Test {
protected:
    static constexpr std::chrono::milliseconds FrameTime{125};

    TweenFixture() {
        TweenSystem::Install(*runtime);
        runtime->Frame();  // the clock starts; deltas count from here
    }
    ~TweenFixture() override { runtime.reset(); }

    // Runs the frames that make up the given time.
    void Play(Seconds time) {
        auto frames = static_cast<int>(std::lround(time / FrameTime));
        for (int i = 0; i < frames; ++i) Frame();
    }
    // One frame; a tween made before it shows its start in it.
    void Frame() {
        host.Advance(FrameTime);
        runtime->Frame();
    }
    Node& NewNode(const std::string& name) {
        return runtime->Scenes().PersistentScene().CreateRoot(name);
    }
    TweenSystem& Tweening() { return runtime->System<TweenSystem>(); }

    HeadlessHost host;
    std::unique_ptr<Runtime> runtime = std::make_unique<Runtime>(host, RuntimeOptions{});
};

}  // namespace engine
