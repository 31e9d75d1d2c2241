#pragma once

// What the look's tests share: the test app with the real decoders and the built-in art, texts
// and fonts, the systems a screen needs (pointer events, tweens), and a log that the test reads.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/log/log.h"
#include "engine/tween/tween_system.h"
#include "engine/ui/events/event_system.h"
#include "support/engine/test_app.h"

namespace hm::look {

class LookTest : public ::testing::Test {
protected:
    explicit LookTest(engine::TestApp::Options options = {}) : app(options) {
        _previous = engine::Log::SetSink(
            [this](engine::LogLevel, std::string_view text) { logged.emplace_back(text); });
        app.App().AddSystem<engine::EventSystem>(app.App());
        engine::TweenSystem::Install(app.App());
    }
    ~LookTest() override { engine::Log::SetSink(_previous); }

    // The middle of a node on the screen, where a finger would tap it.
    static engine::Vec2 Middle(const engine::Node& node) {
        return node.Transform().WorldRect().Center();
    }
    bool Logged(std::string_view part) const {
        for (const std::string& line : logged)
            if (line.find(part) != std::string::npos) return true;
        return false;
    }

    engine::TestApp app;
    std::vector<std::string> logged;

private:
    engine::Log::Sink _previous;
};

}  // namespace hm::look
