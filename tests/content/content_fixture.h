#pragma once

// A running application on a temporary data folder whose content server is a scripted loopback
// server, with a device that reports what the test says.

#include <chrono>
#include <cstdio>
#include <memory>
#include <thread>

#include <gtest/gtest.h>

#include "content/download/web_spaces_service.h"
#include "content/levels/player_progress.h"
#include "engine/host/headless/headless_host.h"
#include "engine/io/file_system.h"
#include "engine/io/temporary_folder.h"
#include "engine/runtime/runtime.h"
#include "platform/platform_services.h"
#include "support/engine/net/test_server.h"
#include "support/engine/zip_archive.h"
#include "support/platform/fake_device.h"

namespace hm {

// Bytes that read as a JPEG of that size to TextPictures.
inline std::string Picture(int width, int height) {
    return "\xFF\xD8\xFF" + std::string("PIC ") + std::to_string(width) + " " +
           std::to_string(height);
}

inline std::string AsString(const engine::Bytes& bytes) {
    return std::string(engine::AsText(bytes));
}

// A JPEG's first bytes and "PIC w h" decode to a picture of that size; anything else is
// unreadable.
class TextPictures : public engine::ImageDecoder {
public:
    engine::Result<engine::Bitmap> Decode(std::span<const std::uint8_t> bytes,
                                          engine::ImageLimits) override {
        int width = 0, height = 0;
        std::string text(engine::AsText(bytes));
        auto found = text.find("PIC ");
        if (found == std::string::npos ||
            std::sscanf(text.c_str() + found, "PIC %d %d", &width, &height) != 2) {
            return engine::Error{"not a picture"};
        }
        return engine::Bitmap::Filled(width, height, 0xffffffff);
    }
    engine::Result<engine::Bitmap> RasterizeSvg(std::span<const std::uint8_t>, int, int) override {
        return engine::Error{"no art here"};
    }
};

// The progress record as content sees it, set by the test.
class FakeProgress : public IPlayerProgress {
public:
    int currentLevel = 1;
    SavedParameters saved;
    int saves = 0;
    engine::Event<> changed;

    int CurrentLevel() const override { return currentLevel; }
    std::optional<std::string> LevelOrder() const override { return saved.levelOrder; }
    engine::Event<>& Changed() override { return changed; }
    void UpdateSavedParameters(const std::function<void(SavedParameters&)>& change) override {
        change(saved);
        ++saves;
        changed.Raise();
    }
    void SetLevel(int level) {
        currentLevel = level;
        changed.Raise();
    }
};

class ContentTest : public ::testing::Test {
protected:
    ContentTest() {
        auto& services = platform::Current();
        services.settings.contentHost = server.Url("/");
        services.device = device;
        SetPlayerProgressSource([this] { return Immediately(&progress); });
    }

    static engine::Task<IPlayerProgress*> Immediately(IPlayerProgress* progress) {
        co_return progress;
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
        if (!value) throw std::runtime_error("the task did not end");
        return std::move(*value);
    }

    std::size_t RequestsFor(const std::string& path) const {
        std::size_t count = 0;
        for (const auto& request : server.Received()) count += request.path == path ? 1 : 0;
        return count;
    }

    engine::TestServer server;
    // For a test that needs HTTPS; made by the test, and like the server outliving the client.
    std::unique_ptr<engine::TlsIdentity> identity;
    std::unique_ptr<engine::TestServer> secureServer;
    engine::TemporaryFolder data;
    TextPictures pictures;
    engine::HeadlessHost host{{.images = &pictures}};
    engine::Runtime runtime{host, {.dataFolder = data.Path()}};
    FakeProgress progress;
    std::shared_ptr<platform::FakeDevice> device = std::make_shared<platform::FakeDevice>();
    engine::TaskScope scope;
};

}  // namespace hm
