/*
 * Opens the game's window, then turns SDL's queue, clocks and display measurements into the
 * engine's own terms. Create brings up video, window, renderer and sound in that order, and the
 * destructor takes down whatever was reached. Events flow from SDL through Translate, either
 * directly in PollEvents or by way of _woken when WaitForEvents took one first. Positions leave
 * here in output pixels with y counted up from the bottom edge, whereas SDL counts down from the
 * top. Mouse buttons carry negative pointer ids and fingers carry ids from 0, so the two cannot
 * clash.
 */
#include "engine/host/sdl/sdl_host.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <random>
#include <regex>

#include <SDL2/SDL.h>
#include <fmt/format.h>

#include "engine/host/sdl/sdl_audio.h"
#include "engine/log/log.h"

namespace engine {

std::optional<WindowSize> ParseWindowSize(const std::string& text) {
    // The pattern must match the whole text, so "1280x720" gives 1280 and 720 while "1280x720 "
    // gives none. Capping the digits at five also keeps std::stoi below from ever overflowing.
    static const std::regex kSize(R"((\d{2,5})x(\d{2,5}))");
    std::smatch match;
    if (!std::regex_match(text, match, kSize)) return std::nullopt;
    return WindowSize{std::stoi(match[1]), std::stoi(match[2])};
}
namespace {

// The window manager's title bar and borders come on top of the size asked for.
constexpr float kDisplayShare = 0.92f;

// Whichever side of the display runs out first decides the height, and the width follows from it.
// A usable area of 1920x1040 allows 956.8 by height and about 3140 by width, so the window becomes
// 538x956.
WindowSize LargestPortrait(int displayIndex) {
    // These starting values are the fallback for when neither query below can answer.
    SDL_Rect usable{0, 0, 540, 960};
    if (SDL_GetDisplayUsableBounds(displayIndex, &usable) != 0)
        SDL_GetDisplayBounds(displayIndex, &usable);
    float height = std::min(usable.h * kDisplayShare, usable.w * kDisplayShare * 16.f / 9.f);
    return {std::max(1, static_cast<int>(height * 9.f / 16.f)),
            std::max(1, static_cast<int>(height))};
}

// Tries the flag sets from best to plainest and keeps the first that works; null means even
// software drawing failed, and SDL_GetError then speaks of that last attempt.
SDL_Renderer* CreateRenderer(SDL_Window* window) {
    // Vsync when the driver has it; Xvfb and remote desktops have no GPU at all.
    for (Uint32 flags : {Uint32{SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC},
                         Uint32{SDL_RENDERER_ACCELERATED}, Uint32{SDL_RENDERER_SOFTWARE}})
        if (SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, flags)) return renderer;
    return nullptr;
}

}  // namespace

bool IsOpenableUrl(const std::string& url) {
    std::string lower;
    for (char c : url.substr(0, 8))
        lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    std::size_t schemeLength = lower.starts_with("https://")  ? 8
                               : lower.starts_with("http://") ? 7
                               : lower.starts_with("mailto:") ? 7
                                                              : 0;
    if (schemeLength == 0 || url.size() == schemeLength) return false;
    // The bytes are compared unsigned, otherwise the bytes of UTF-8 letters could count as
    // negative and be refused as control characters.
    return std::none_of(url.begin(), url.end(), [](char c) {
        auto byte = static_cast<unsigned char>(c);
        return byte <= 0x20 || byte == 0x7f;
    });
}

// The hints have to be set before SDL_InitSubSystem, which reads the driver choice as it starts.
// Failures before the host object exists must undo SDL by hand; later ones leave that to its
// destructor.
Result<std::unique_ptr<SdlHost>> SdlHost::Create(Options options) {
    constexpr std::string_view kNoDisplay =
        "Cannot open the game's window: there is no display (DISPLAY is not set)";
#if defined(__linux__) && !defined(__ANDROID__)
    // Asked without a display, SDL's probing prints lines of its own before it fails.
    if (options.videoDriver.empty() && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
        return Error{std::string(kNoDisplay)};
#endif
    if (!options.videoDriver.empty())
        SDL_SetHint(SDL_HINT_VIDEODRIVER, options.videoDriver.c_str());
    // Touches arrive as touches; the mouse events SDL would make from them would be seen twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // Android's back button then arrives as a key event, which Translate turns into Key::Back,
    // instead of closing the activity.
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    bool initialised = SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0;
    // The hint is global to the process, so it is put back whether or not the start succeeded.
    if (!options.videoDriver.empty()) SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    if (!initialised)
        return Error{
            fmt::format("Cannot open the game's window, is there a display? ({})", SDL_GetError())};
    // With no display SDL falls back to drivers that draw into memory: nobody would see it.
    std::string driver = SDL_GetCurrentVideoDriver();
    // A memory-only driver is refused only when SDL picked it; a caller that names "dummy" or
    // "offscreen" gets it.
    if (options.videoDriver.empty() && (driver == "offscreen" || driver == "dummy")) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return Error{std::string(kNoDisplay)};
    }

    // From here an early return destroys the half-built host, whose destructor releases the window
    // and renderer made so far and balances the SDL_InitSubSystem above.
    std::unique_ptr<SdlHost> host(new SdlHost());
    host->_startCounter = SDL_GetPerformanceCounter();
    // Asking for the display's bounds needs the video subsystem, so this cannot move above the
    // initialisation.
    WindowSize size = options.size.value_or(LargestPortrait(0));
    host->_window =
        SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                         size.width, size.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!host->_window)
        return Error{fmt::format("Cannot open the game's window ({})", SDL_GetError())};
    // Dragged down to nothing, the screen would have no size to lay out for.
    SDL_SetWindowMinimumSize(host->_window, 90, 160);
    host->_sdlRenderer = CreateRenderer(host->_window);
    if (!host->_sdlRenderer)
        return Error{fmt::format("Cannot draw in the game's window ({})", SDL_GetError())};
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(host->_sdlRenderer, &info);
    Log::Info("Drawing with SDL's {} renderer on {}{}", info.name, SDL_GetCurrentVideoDriver(),
              info.flags & SDL_RENDERER_PRESENTVSYNC ? ", in step with the display" : "");
    host->_renderer = std::make_unique<SdlRenderer>(host->_sdlRenderer);
    host->_audio = SdlAudio::Open({.driver = options.audioDriver});
    return host;
}

// Also runs for hosts that Create gave up on, hence the null checks. The renderer goes before its
// window, and the subsystems last.
SdlHost::~SdlHost() {
    _audio.reset();
    _renderer.reset();  // its textures go before the renderer they belong to
    if (_sdlRenderer) SDL_DestroyRenderer(_sdlRenderer);
    if (_window) SDL_DestroyWindow(_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

// Seconds since Create. The counters are subtracted as integers first, so no precision is lost to
// a large starting value.
std::chrono::duration<double> SdlHost::Now() {
    return std::chrono::duration<double>(
        static_cast<double>(SDL_GetPerformanceCounter() - _startCounter) /
        static_cast<double>(SDL_GetPerformanceFrequency()));
}

std::chrono::system_clock::time_point SdlHost::WallClock() {
    return std::chrono::system_clock::now();
}

std::chrono::minutes SdlHost::UtcOffset() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    if (!localtime_r(&now, &local)) return std::chrono::minutes(0);
    // tm_gmtoff is in seconds east of UTC with daylight saving included: 19800 gives 330 minutes,
    // -12600 gives -210.
    return std::chrono::minutes(local.tm_gmtoff / 60);
}

std::uint64_t SdlHost::RandomSeed() {
    std::random_device device;
    // Two draws fill the high and low halves; the clock is mixed in so that seeds still vary where
    // random_device repeats its sequence.
    return (std::uint64_t{device()} << 32) ^ device() ^
           static_cast<std::uint64_t>(WallClock().time_since_epoch().count());
}

WindowSize SdlHost::WindowPoints() const {
    WindowSize size;
    SDL_GetWindowSize(_window, &size.width, &size.height);
    return size;
}

ScreenInfo SdlHost::Screen() {
    Vec2 pixels = _renderer->OutputSize();
    ScreenInfo info;
    info.width = static_cast<int>(pixels.x);
    info.height = static_cast<int>(pixels.y);
    float dpi = 0;
    // SDL answers a negative index on failure; the first display is used then.
    int display = std::max(0, SDL_GetWindowDisplayIndex(_window));
    WindowSize points = WindowPoints();
    // Pixels per point: an output 1080 wide in a window of 540 points gives 2, which turns 96 dpi
    // into 192. A width of zero would divide by zero, so it counts as 1.
    float density = points.width > 0 ? pixels.x / points.width : 1;
    // SDL measures the display in points; the engine lays out in pixels.
    info.dpi =
        (SDL_GetDisplayDPI(display, &dpi, nullptr, nullptr) == 0 && dpi > 0 ? dpi : 96) * density;
    // A desktop window has nothing over it; SDL 2 reports no notches.
    info.safeArea = {0, 0, pixels.x, pixels.y};
    return info;
}

// Scales window points to output pixels and flips y. With a 540x960 window and a 1080x1920 output,
// (100, 60) becomes (200, 1800).
Vec2 SdlHost::ToPixels(float x, float y) const {
    WindowSize points = WindowPoints();
    Vec2 pixels = _renderer->OutputSize();
    float sx = points.width > 0 ? pixels.x / points.width : 1;
    float sy = points.height > 0 ? pixels.y / points.height : 1;
    return {x * sx, pixels.y - y * sy};
}

int SdlHost::FingerPointer(std::int64_t finger, bool down) {
    if (auto found = _fingers.find(finger); found != _fingers.end()) return found->second;
    // A move or lift of a finger whose press was never taken in has no number; Translate drops it
    // on -1.
    if (!down) return -1;
    // With fingers on 0 and 1, lifting the first frees 0, and the next finger down takes 0 rather
    // than 2.
    int pointer = 0;
    // The lowest number no finger holds, as phones number their touches.
    while (std::any_of(_fingers.begin(), _fingers.end(),
                       [&](const auto& held) { return held.second == pointer; }))
        ++pointer;
    _fingers[finger] = pointer;
    return pointer;
}

void SdlHost::PollEvents(std::vector<InputEvent>& out) {
    // Events caught while waiting are older than those still in SDL's queue, so they go out first.
    out.insert(out.end(), _woken.begin(), _woken.end());
    _woken.clear();
    SDL_Event event;
    while (SDL_PollEvent(&event)) Translate(event, out);
}

void SdlHost::WaitForEvents(std::chrono::duration<double> timeout) {
    // The fraction is cut off, so a timeout under a millisecond returns at once instead of
    // sleeping.
    int milliseconds = static_cast<int>(timeout.count() * 1000);
    if (milliseconds <= 0) return;
    // Waiting takes the event out of SDL's queue; it is translated now and handed on at the
    // next poll, in order.
    SDL_Event event;
    // Takes at most one event; others stay queued in SDL for the next poll.
    if (SDL_WaitEventTimeout(&event, milliseconds)) Translate(event, _woken);
}

// Appends zero or more engine events for one SDL event. It also changes state: finger events
// update _fingers, and an exposed window is redrawn on the spot.
void SdlHost::Translate(const SDL_Event& event, std::vector<InputEvent>& out) {
    using Phase = PointerEvent::Phase;
    switch (event.type) {
        case SDL_QUIT:
        case SDL_APP_TERMINATING:
            out.push_back(QuitEvent{});
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            out.push_back(PauseEvent{true});
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            out.push_back(PauseEvent{false});
            break;
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    out.push_back(FocusEvent{true});
                    break;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    out.push_back(FocusEvent{false});
                    break;
                case SDL_WINDOWEVENT_SIZE_CHANGED: {
                    // The event's own size is in points, so the output is asked for its pixels.
                    Vec2 pixels = _renderer->OutputSize();
                    out.push_back(
                        ResizeEvent{static_cast<int>(pixels.x), static_cast<int>(pixels.y)});
                    break;
                }
                case SDL_WINDOWEVENT_EXPOSED:
                    // Nothing in the game changed, so the runtime would not draw again.
                    _renderer->Redraw();
                    break;
                case SDL_WINDOWEVENT_CLOSE:
                    out.push_back(QuitEvent{});
                    break;
                default:
                    break;
            }
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // Key repeats are dropped, so holding the key yields one press and one release.
            if (!event.key.repeat &&
                (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK))
                out.push_back(KeyEvent{Key::Back, event.type == SDL_KEYDOWN});
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (event.button.which == SDL_TOUCH_MOUSEID) break;
            // 0 marks buttons the game does not use, such as side buttons; they are skipped below.
            int pointer = event.button.button == SDL_BUTTON_LEFT     ? -1
                          : event.button.button == SDL_BUTTON_RIGHT  ? -2
                          : event.button.button == SDL_BUTTON_MIDDLE ? -3
                                                                     : 0;
            if (pointer == 0) break;
            out.push_back(PointerEvent{
                event.type == SDL_MOUSEBUTTONDOWN ? Phase::Down : Phase::Up, pointer,
                ToPixels(static_cast<float>(event.button.x), static_cast<float>(event.button.y))});
            break;
        }
        case SDL_MOUSEMOTION: {
            if (event.motion.which == SDL_TOUCH_MOUSEID) break;
            Vec2 at =
                ToPixels(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y));
            bool held = false;
            // Each held button gets its own move: dragging with left and right down sends -1 and
            // -2 at the same place.
            for (auto [mask, pointer] :
                 {std::pair{SDL_BUTTON_LMASK, -1}, std::pair{SDL_BUTTON_RMASK, -2},
                  std::pair{SDL_BUTTON_MMASK, -3}})
                if (event.motion.state & mask) {
                    out.push_back(PointerEvent{Phase::Move, pointer, at});
                    held = true;
                }
            // A hovering mouse moves as the left button, so the mouse position stays current.
            if (!held) out.push_back(PointerEvent{Phase::Move, -1, at});
            break;
        }
        case SDL_MOUSEWHEEL: {
            if (event.wheel.which == SDL_TOUCH_MOUSEID) break;
            float delta = event.wheel.preciseY;
            // Flipped scrolling reports the opposite sign; negating it gives the same direction on
            // either setting.
            if (event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) delta = -delta;
            // A purely sideways scroll has no vertical part and sends nothing.
            if (delta == 0) break;
            out.push_back(WheelEvent{ToPixels(static_cast<float>(event.wheel.mouseX),
                                              static_cast<float>(event.wheel.mouseY)),
                                     delta});
            break;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // A laptop's touchpad reports fingers too; only touches on the screen are touches.
            if (SDL_GetTouchDeviceType(event.tfinger.touchId) != SDL_TOUCH_DEVICE_DIRECT) break;
            int pointer = FingerPointer(event.tfinger.fingerId, event.type == SDL_FINGERDOWN);
            if (pointer < 0) break;
            Vec2 pixels = _renderer->OutputSize();
            // SDL gives touches as fractions of the window from the top, so y 0.25 on an output
            // 1920 high lands at 1440.
            Vec2 at{event.tfinger.x * pixels.x, (1 - event.tfinger.y) * pixels.y};
            Phase phase = event.type == SDL_FINGERDOWN ? Phase::Down
                          : event.type == SDL_FINGERUP ? Phase::Up
                                                       : Phase::Move;
            out.push_back(PointerEvent{phase, pointer, at});
            // Released after the lookup, so the lift still carries its number and the next finger
            // may reuse it.
            if (event.type == SDL_FINGERUP) _fingers.erase(event.tfinger.fingerId);
            break;
        }
        default:
            break;
    }
}

bool SdlHost::OpenUrl(const std::string& url) {
    if (!IsOpenableUrl(url)) {
        Log::Warning("Refused to open an address that is not a web or mail address");
        return false;
    }
    // True means the system accepted the request, not that a page was shown.
    return SDL_OpenURL(url.c_str()) == 0;
}

}  // namespace engine
