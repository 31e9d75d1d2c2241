#pragma once

// The application under test: the headless host with the real picture and font decoders, a
// runtime with the UI system on a fresh data folder, and a player's hands. Time moves only when
// the test steps frames, a sixtieth of a second each; input goes in as the host's events and is
// seen by the next frame, as on a device. Game drivers build on this one.

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/host/headless/headless_host.h"
#include "engine/host/sdl/sdl_font_rasterizer.h"
#include "engine/host/sdl/sdl_image_decoder.h"
#include "engine/io/temporary_folder.h"
#include "engine/runtime/runtime.h"
#include "engine/ui/canvas.h"

namespace engine {

class TestApp {
public:
    using Seconds = std::chrono::duration<double>;
    static constexpr Seconds kFrame{1.0 / 60};

    struct Options {
        int width = 1080, height = 1920;
        std::optional<std::chrono::system_clock::time_point> date;  // the host's default
        std::chrono::minutes utcOffset{0};
        std::uint64_t seed = 1;
        // Another run on the same data plays a second start of the game; by default a fresh
        // folder is made and removed with the app.
        std::optional<std::filesystem::path> dataFolder;
    };
    TestApp() : TestApp(Options{}) {}
    explicit TestApp(Options options);
    ~TestApp();
    TestApp(const TestApp&) = delete;
    TestApp& operator=(const TestApp&) = delete;

    HeadlessHost& Host() { return *_host; }
    Runtime& App() { return *_runtime; }
    UISystem& Ui() { return _runtime->System<UISystem>(); }
    const std::filesystem::path& DataFolder() const { return _dataFolder; }
    // A file below the data folder, its folders made as needed, as the game would find it.
    void WriteData(const std::string& relative, std::string_view contents) const;
    bool HasData(const std::string& relative) const;
    SdlImageDecoder& Images() { return _images; }
    SdlFontRasterizer& Fonts() { return _fonts; }

    // ---- time ----
    void Frames(int count = 1);
    // Steps frames until this much game time has passed (scaled: a paused game waits for
    // nothing to happen). Fails the test if the time scale keeps it from ever ending.
    void Wait(Seconds gameTime);
    // Steps frames until the predicate holds, for at most the timeout in real (unscaled)
    // time; answers whether it held.
    [[nodiscard]] bool WaitUntil(const std::function<bool()>& predicate,
                                 Seconds timeout = Seconds(10));

    // ---- hands, in screen pixels, y-up ----
    // One finger down and up again on the next frame.
    void TapAt(Vec2 screenPoint);
    // One finger down at `from`, moved in equal steps a frame apart, up at `to`.
    void DragFrom(Vec2 from, Vec2 to, int steps = 10);
    // Two fingers on a horizontal line through the centre, from one distance apart to another.
    void Pinch(Vec2 center, float fromDistance, float toDistance, int steps = 10);
    void Wheel(Vec2 screenPoint, float notches);
    // The back key (Escape), pressed on one frame and released on the next.
    void Back();
    void Focus(bool hasFocus);
    void Pause(bool paused);

    // Host events injected, then one frame stepped.
    void Send(std::initializer_list<InputEvent> events);

private:
    std::unique_ptr<TemporaryFolder> _ownFolder;
    std::filesystem::path _dataFolder;
    SdlImageDecoder _images;
    SdlFontRasterizer _fonts;
    std::unique_ptr<HeadlessHost> _host;
    std::unique_ptr<Runtime> _runtime;
};

}  // namespace engine
