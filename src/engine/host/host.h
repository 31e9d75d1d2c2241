#pragma once

// The engine's only way to the outside world: time, input, the screen, drawing, sound and
// decoders. The SDL host serves a real window; the headless host serves tests with a stepped
// clock, a settable date and injected input. Game code never reads a clock by itself.

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/host/audio_device.h"
#include "engine/host/decoders.h"
#include "engine/host/input_event.h"
#include "engine/render/renderer.h"

namespace engine {

struct ScreenInfo {
    int width = 1080;   // pixels
    int height = 1920;  // pixels
    float dpi = 160;
    Rect safeArea{0, 0, 1080, 1920};  // pixels, y-up
};

class Host {
public:
    virtual ~Host() = default;

    // Monotonic time since the host started.
    virtual std::chrono::duration<double> Now() = 0;
    // The date and time of the device, and its offset from UTC.
    virtual std::chrono::system_clock::time_point WallClock() = 0;
    virtual std::chrono::minutes UtcOffset() = 0;
    virtual std::uint64_t RandomSeed() = 0;

    // Appends what happened since the last call.
    virtual void PollEvents(std::vector<InputEvent>& out) = 0;
    // Sleeps until something happens or the time is up; a stepped host advances its clock.
    virtual void WaitForEvents(std::chrono::duration<double> timeout) = 0;

    virtual ScreenInfo Screen() = 0;
    virtual Renderer& GetRenderer() = 0;
    virtual AudioDevice& Audio() = 0;
    virtual ImageDecoder& Images() = 0;
    virtual FontRasterizer& Fonts() = 0;

    // Hands a web or mail address to the system's opener; false when it was not opened.
    virtual bool OpenUrl(const std::string& url) = 0;
};

}  // namespace engine
