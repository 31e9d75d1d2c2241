/*
 * Wires a headless host, a runtime and the UI system together and turns gestures into host events.
 * Every gesture goes through Send, which injects its events and steps one frame, so the number of
 * Send calls is the number of frames a gesture takes. The waiting methods also advance only by
 * stepping frames and measure against the scheduler's clocks, not the wall clock.
 */
#include "support/engine/test_app.h"

#include <cmath>
#include <fstream>

#include <gtest/gtest.h>

#include "support/engine/step_frames.h"

namespace engine {

namespace {
using Phase = PointerEvent::Phase;
// The pointer id of the first finger; a pinch uses the next id for its second.
constexpr int kFinger = 0;
}  // namespace

TestApp::TestApp(Options options) {
    if (options.dataFolder) {
        _dataFolder = *options.dataFolder;
    } else {
        _ownFolder = std::make_unique<TemporaryFolder>();
        _dataFolder = _ownFolder->Path();
    }
    // The host gets pointers to the decoder members, which are declared before it and so exist by
    // now.
    HeadlessHost::Options host{.width = options.width,
                               .height = options.height,
                               .utcOffset = options.utcOffset,
                               .seed = options.seed,
                               .images = &_images,
                               .fonts = &_fonts};
    if (options.date) host.date = *options.date;
    _host = std::make_unique<HeadlessHost>(host);
    _runtime = std::make_unique<Runtime>(*_host, RuntimeOptions{.dataFolder = _dataFolder});
    _runtime->AddSystem<UISystem>(*_runtime);
}

TestApp::~TestApp() {
    // The runtime's scenes and worker jobs end before the host and decoders they use.
    _runtime.reset();
    _host.reset();
}

void TestApp::WriteData(const std::string& relative, std::string_view contents) const {
    std::filesystem::path path = _dataFolder / relative;
    std::filesystem::create_directories(path.parent_path());
    // Binary mode keeps line endings as given. An existing file is overwritten.
    std::ofstream(path, std::ios::binary) << contents;
}

bool TestApp::HasData(const std::string& relative) const {
    return std::filesystem::exists(_dataFolder / relative);
}

void TestApp::Frames(int count) {
    StepFrames(*_host, *_runtime, count, kFrame);
}

void TestApp::Wait(Seconds gameTime) {
    Scheduler& scheduler = _runtime->GetScheduler();
    double end = scheduler.Time() + gameTime.count();
    // Generous: a game slowed to a tenth still gets there.
    double giveUp = scheduler.UnscaledTime() + gameTime.count() * 10 + 1;
    // The tolerance absorbs rounding in the summed frame times, which could otherwise cost an
    // extra frame.
    while (scheduler.Time() < end - 1e-9) {
        if (scheduler.UnscaledTime() > giveUp) {
            ADD_FAILURE() << "game time did not pass: the time scale is " << scheduler.TimeScale();
            return;
        }
        Frames(1);
    }
}

bool TestApp::WaitUntil(const std::function<bool()>& predicate, Seconds timeout) {
    Scheduler& scheduler = _runtime->GetScheduler();
    // Unscaled, so the timeout still runs out when the game is paused. The predicate is tested
    // before the first frame, and none is stepped if it already holds.
    double giveUp = scheduler.UnscaledTime() + timeout.count();
    while (!predicate()) {
        if (scheduler.UnscaledTime() >= giveUp) return false;
        Frames(1);
    }
    return true;
}

// All events of one call are seen by the same frame, which lets two fingers move together.
void TestApp::Send(std::initializer_list<InputEvent> events) {
    for (const InputEvent& event : events) _host->Inject(event);
    Frames(1);
}

void TestApp::TapAt(Vec2 screenPoint) {
    Send({PointerEvent{Phase::Down, kFinger, screenPoint}});
    Send({PointerEvent{Phase::Up, kFinger, screenPoint}});
}

void TestApp::DragFrom(Vec2 from, Vec2 to, int steps) {
    // At least one move, and the last one lands exactly on the end point. Ten steps take twelve
    // frames, counting the press and the release.
    steps = std::max(steps, 1);
    Send({PointerEvent{Phase::Down, kFinger, from}});
    for (int i = 1; i <= steps; ++i)
        Send({PointerEvent{Phase::Move, kFinger, Vec2::Lerp(from, to, float(i) / steps)}});
    Send({PointerEvent{Phase::Up, kFinger, to}});
}

void TestApp::Pinch(Vec2 center, float fromDistance, float toDistance, int steps) {
    steps = std::max(steps, 1);
    // Each finger sits half the distance from the centre. From 100 to 200 in 10 steps, the first
    // move puts them 110 apart, at 55 either side.
    auto fingers = [&](float distance, Phase phase) {
        Send({PointerEvent{phase, kFinger, center - Vec2{distance / 2, 0}},
              PointerEvent{phase, kFinger + 1, center + Vec2{distance / 2, 0}}});
    };
    fingers(fromDistance, Phase::Down);
    for (int i = 1; i <= steps; ++i)
        fingers(fromDistance + (toDistance - fromDistance) * float(i) / steps, Phase::Move);
    fingers(toDistance, Phase::Up);
}

void TestApp::Wheel(Vec2 screenPoint, float notches) {
    Send({WheelEvent{screenPoint, notches}});
}

void TestApp::Back() {
    Send({KeyEvent{Key::Back, true}});
    Send({KeyEvent{Key::Back, false}});
}

void TestApp::Focus(bool hasFocus) {
    Send({FocusEvent{hasFocus}});
}

void TestApp::Pause(bool paused) {
    Send({PauseEvent{paused}});
}

}  // namespace engine
