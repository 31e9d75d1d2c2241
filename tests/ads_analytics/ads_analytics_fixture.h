#pragma once

// A running application on the headless host with a real temporary data folder, its preference
// store and the log it writes, for the ads and analytics tests.

#include <chrono>
#include <filesystem>
#include <memory>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "engine/host/headless/headless_host.h"
#include "engine/io/preferences.h"
#include "engine/log/log.h"
#include "engine/runtime/runtime.h"

namespace hm::testing {

class RuntimeTest : public ::testing::Test {
protected:
    RuntimeTest() {
        folder = std::filesystem::temp_directory_path() /
                 ("hm-ads-" + std::to_string(std::random_device{}()));
        std::filesystem::create_directories(folder);
        runtime = std::make_unique<engine::Runtime>(host, engine::RuntimeOptions{folder});
        preferences = std::make_shared<engine::Preferences>(folder / "prefs.json");
        engine::Log::SetSink([this](engine::LogLevel level, std::string_view text) {
            std::lock_guard lock(_logLock);
            _logged.push_back(std::string(engine::LevelName(level)) + " " + std::string(text));
        });
    }
    ~RuntimeTest() override {
        runtime.reset();
        engine::Log::SetSink({});
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }

    // Game time passes in frames of a quarter second.
    void Step(engine::Seconds span) {
        for (double left = span.count(); left > 1e-9; left -= 0.25) {
            host.Advance(engine::Seconds(std::min(0.25, left)));
            runtime->Frame();
        }
    }
    void Frame() {
        host.Advance(std::chrono::milliseconds(16));
        runtime->Frame();
    }
    // Real sockets and threads answer in real time: frames until done or 10 s have passed.
    template <typename Done>
    bool FramesUntil(Done done) {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done() && std::chrono::steady_clock::now() < deadline) {
            Frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return done();
    }

    std::vector<std::string> Logged() {
        std::lock_guard lock(_logLock);
        return _logged;
    }
    bool LoggedLine(const std::string& part) {
        for (const auto& line : Logged())
            if (line.find(part) != std::string::npos) return true;
        return false;
    }

    std::filesystem::path folder;
    engine::HeadlessHost host;
    std::unique_ptr<engine::Runtime> runtime;
    std::shared_ptr<engine::Preferences> preferences;

private:
    std::mutex _logLock;
    std::vector<std::string> _logged;
};

}  // namespace hm::testing
