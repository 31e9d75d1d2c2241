#pragma once

// A running application on a temporary data folder whose content server is a scripted loopback
// server, with a device that reports what the test says.

#include <chrono>
#include <memory>
#include <thread>

#include <gtest/gtest.h>

#include "content/download/web_spaces_service.h"
#include "engine/host/headless/headless_host.h"
#include "engine/io/file_system.h"
#include "engine/io/temporary_folder.h"
#include "engine/runtime/runtime.h"
#include "platform/platform_services.h"
#include "support/engine/net/test_server.h"
#include "support/platform/fake_device.h"

namespace hm {

class ContentTest : public ::testing::Test {
protected:
    ContentTest() {
        auto& services = platform::Current();
        services.settings.contentHost = server.Url("/");
        services.device = device;
    }

    // Real sockets answer in real time: frames until the condition holds or time is up.
    template <typename Done>
    bool FramesUntil(Done done, std::chrono::seconds limit = std::chrono::seconds(20)) {
        auto deadline = std::chrono::steady_clock::now() + limit;
        while (!done() && std::chrono::steady_clock::now() < deadline) {
            runtime.Frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return done();
    }

    // Starts the task and runs frames until it has ended; answers its value.
    template <typename T>
    T Run(engine::Task<T> task) {
        std::optional<T> value;
        scope.Start([](engine::Task<T> task, std::optional<T>& value) -> engine::Task<> {
            value = co_await std::move(task);
        }(std::move(task), value));
        EXPECT_TRUE(FramesUntil([&] { return value.has_value(); })) << "the task did not end";
        return value ? std::move(*value) : T{};
    }

    std::size_t RequestsFor(const std::string& path) const {
        std::size_t count = 0;
        for (const auto& request : server.Received()) count += request.path == path ? 1 : 0;
        return count;
    }

    engine::TestServer server;
    engine::TemporaryFolder data;
    engine::HeadlessHost host;
    engine::Runtime runtime{host, {.dataFolder = data.Path()}};
    std::shared_ptr<platform::FakeDevice> device = std::make_shared<platform::FakeDevice>();
    engine::TaskScope scope;
};

}  // namespace hm
