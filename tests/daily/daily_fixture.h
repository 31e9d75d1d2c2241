#pragma once

// The daily screens on a headless 1080 by 1920 screen on a set date, driven by real taps.

#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "content/remote_config/remote_game_config.h"
#include "engine/physics/camera.h"
#include "engine/scene/scene.h"
#include "engine/tween/tween_system.h"
#include "engine/ui/events/event_system.h"
#include "support/engine/test_app.h"

namespace hm::daily::testing {

using namespace std::chrono_literals;

inline engine::TestApp::Options OnDate(int year, unsigned month, unsigned day) {
    engine::TestApp::Options options;
    options.date = date::sys_days{date::year{year} / month / day} + 12h;
    return options;
}

class DailyScreenTest : public ::testing::Test {
protected:
    explicit DailyScreenTest(engine::TestApp::Options options = OnDate(2026, 6, 15))
        : app(options) {
        runtime.AddSystem<engine::CameraSystem>();
        runtime.AddSystem<engine::EventSystem>(runtime);
        engine::TweenSystem::Install(runtime);
        app.Frames(1);
    }

    template <typename T>
    T Await(engine::Task<T> task) {
        std::optional<T> value;
        _scope.Start([](engine::Task<T> task, std::optional<T>& value) -> engine::Task<> {
            value = co_await std::move(task);
        }(std::move(task), value));
        EXPECT_TRUE(app.WaitUntil([&] { return value.has_value(); }));
        return value ? std::move(*value) : T{};
    }

    void SetRemote(auto change) {
        ConfigData config = RemoteGameConfig::Data();
        change(config);
        RemoteGameConfig::SetData(config);
    }

    static engine::Vec2 CentreOf(engine::Node& node) {
        return node.Transform().TransformPoint(node.Transform().LocalRect().Center());
    }
    void TapOn(engine::Node& node) {
        app.TapAt(CentreOf(node));
        app.Frames(2);
    }
    engine::Node& Find(const std::string& path) {
        engine::Scene* scene = runtime.Scenes().ActiveScene();
        engine::Node* root = scene ? scene->Root().Child(0) : nullptr;
        engine::Node* found = root ? root->Find(path) : nullptr;
        if (!found) ADD_FAILURE() << "no " << path;
        return found ? *found : *root;
    }

    engine::TestApp app;
    engine::Runtime& runtime = app.App();

private:
    engine::TaskScope _scope;
};

}  // namespace hm::daily::testing
