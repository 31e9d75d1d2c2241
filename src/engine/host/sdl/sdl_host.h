#pragma once

// The host of the real game: a resizable portrait window titled "Harrowmere", drawing through
// SDL's renderer at the output's true pixel size, input from mouse, touch and keys, sound
// through SDL_mixer and decoders from SDL_image and SDL_ttf. The left mouse button is a finger,
// Escape (or a phone's back button) is the back key; a mouse moving with no button held reports
// moves of pointer -1, so that the mouse position stays current. Waiting sleeps until an event
// arrives, so a still screen costs next to nothing.

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/base/result.h"
#include "engine/host/host.h"
#include "engine/host/sdl/sdl_font_rasterizer.h"
#include "engine/host/sdl/sdl_image_decoder.h"
#include "engine/host/sdl/sdl_renderer.h"

struct SDL_Window;
union SDL_Event;

namespace engine {

struct WindowSize {
    int width = 0, height = 0;
};
// "WIDTHxHEIGHT" as the command lines take it, two to five digits each; none for anything else.
std::optional<WindowSize> ParseWindowSize(const std::string& text);

class SdlHost : public Host {
public:
    struct Options {
        std::string title = "Harrowmere";
        // The window's size; by default the largest 9:16 window that fits the display.
        std::optional<WindowSize> size;
        std::string videoDriver;  // empty: SDL's own choice
        std::string audioDriver;
    };
    // Fails with one line that says why, e.g. when there is no display.
    static Result<std::unique_ptr<SdlHost>> Create(Options options);
    ~SdlHost() override;
    SdlHost(const SdlHost&) = delete;
    SdlHost& operator=(const SdlHost&) = delete;

    std::chrono::duration<double> Now() override;
    std::chrono::system_clock::time_point WallClock() override;
    std::chrono::minutes UtcOffset() override;
    std::uint64_t RandomSeed() override;
    void PollEvents(std::vector<InputEvent>& out) override;
    void WaitForEvents(std::chrono::duration<double> timeout) override;
    ScreenInfo Screen() override;
    Renderer& GetRenderer() override { return *_renderer; }
    AudioDevice& Audio() override { return *_audio; }
    ImageDecoder& Images() override { return _images; }
    FontRasterizer& Fonts() override { return _fonts; }
    // Web and mail addresses only, handed to the system's opener (never to a shell).
    bool OpenUrl(const std::string& url) override;

    // The window's size in points and the output's in pixels differ on dense displays.
    WindowSize WindowPoints() const;

private:
    SdlHost() = default;
    void Translate(const SDL_Event& event, std::vector<InputEvent>& out);
    Vec2 ToPixels(float x, float y) const;
    int FingerPointer(std::int64_t finger, bool down);

    SDL_Window* _window = nullptr;
    struct SDL_Renderer* _sdlRenderer = nullptr;
    std::unique_ptr<SdlRenderer> _renderer;
    std::unique_ptr<AudioDevice> _audio;
    SdlImageDecoder _images;
    SdlFontRasterizer _fonts;
    std::uint64_t _startCounter = 0;
    // An event that arrived while waiting; the next poll hands it on first.
    std::vector<InputEvent> _woken;
    std::map<std::int64_t, int> _fingers;  // SDL's finger id → pointer id from 0
};

// "http://", "https://" and "mailto:" addresses without spaces or control characters.
bool IsOpenableUrl(const std::string& url);

}  // namespace engine
