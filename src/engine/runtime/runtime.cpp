#include "engine/runtime/runtime.h"

#include <algorithm>
#include <atomic>
#include <optional>
#include <stdexcept>

#include <unistd.h>

#include "engine/log/log.h"

namespace engine {
namespace {
Runtime* current = nullptr;
}

Runtime::Runtime(Host& host, RuntimeOptions options)
    : _host(host),
      _options(std::move(options)),
      _scheduler(_options.workerThreads),
      _schedulerGuard(&_scheduler),
      _previous(current) {
    current = this;
    if (_options.dataFolder.empty()) {
        // A run without a data folder (a test) gets one of its own, removed when it ends, so it
        // never writes beside whatever started it.
        static std::atomic<int> counter{0};
        std::error_code ignored;
        _options.dataFolder = std::filesystem::temp_directory_path(ignored) /
                              fmt::format("harrowmere-run-{}-{}", ::getpid(), ++counter);
        std::filesystem::create_directories(_options.dataFolder, ignored);
        _ownDataFolder = true;
    }
    ScreenInfo screen = _host.Screen();
    _scenes.SetScreenSize({static_cast<float>(screen.width), static_cast<float>(screen.height)});
}

Runtime::~Runtime() {
    // Scenes go first, while the systems their components use still exist; then queued
    // worker jobs (record saves) finish before the threads stop.
    _scenes.UnloadAll();
    _tasks.StopAll();
    _scheduler.DrainWorkers();
    _statesByType.clear();
    while (!_stateOrder.empty()) _stateOrder.pop_back();
    _systems.clear();
    current = _previous;
    if (_ownDataFolder) {
        std::error_code ignored;
        std::filesystem::remove_all(_options.dataFolder, ignored);
    }
}

Runtime* Runtime::Current() {
    return current;
}

Runtime& Runtime::Get() {
    if (!current) throw std::logic_error("no application is running");
    return *current;
}

std::chrono::system_clock::time_point Runtime::LocalNow() {
    return _host.WallClock() + _host.UtcOffset();
}

void Runtime::Quit(int exitCode) {
    if (_quitting) return;
    _quitting = true;
    _exitCode = exitCode;
    _scenes.Notify([](Component& component) { component.OnApplicationQuit(); });
    Quitting.Raise();
}

void Runtime::Dispatch(const InputEvent& event) {
    if (const auto* focus = std::get_if<FocusEvent>(&event)) {
        if (focus->hasFocus == _hasFocus) return;
        _hasFocus = focus->hasFocus;
        _scenes.Notify([&](Component& component) { component.OnApplicationFocus(_hasFocus); });
        FocusChanged.Raise(_hasFocus);
        return;
    }
    if (const auto* pause = std::get_if<PauseEvent>(&event)) {
        if (pause->paused == _paused) return;
        _paused = pause->paused;
        _scenes.Notify([&](Component& component) { component.OnApplicationPause(_paused); });
        PauseChanged.Raise(_paused);
        return;
    }
    if (std::holds_alternative<QuitEvent>(event)) {
        Quit(0);
        return;
    }
    if (const auto* resize = std::get_if<ResizeEvent>(&event)) {
        Vec2 size{static_cast<float>(resize->width), static_cast<float>(resize->height)};
        _scenes.SetScreenSize(size);
        _redraw = true;
        ScreenResized.Raise(size);
    }
    _input.Apply(event);
    for (auto& system : _systems) system->OnEvent(event);
}

void Runtime::Frame() {
    std::chrono::duration<double> now = _host.Now();
    std::chrono::duration<double> delta = _started ? now - _lastFrame : std::chrono::seconds(0);
    // A long stall (a debugger, a suspended laptop) must not fast-forward the game.
    if (delta > std::chrono::milliseconds(250)) delta = std::chrono::milliseconds(250);
    _lastFrame = now;
    _started = true;

    _scheduler.BeginFrame(delta);
    _input.BeginFrame();
    _events.clear();
    _host.PollEvents(_events);
    for (const InputEvent& event : _events) Dispatch(event);

    for (auto& system : _systems) system->PreUpdate();
    _scenes.RunStarts();
    _scenes.RunUpdates();
    for (auto& system : _systems) system->PostUpdate();
    _scenes.RunLateUpdates();
    _host.Audio().Advance(delta);

    for (auto& system : _systems) system->PreRender();
    _drawList.Clear();
    bool changed = _redraw;
    for (auto& system : _systems) changed = system->Render(_drawList) || changed;
    if (changed) {
        Renderer& renderer = _host.GetRenderer();
        renderer.Draw(_drawList);
        renderer.Present();
        ++_drawnFrames;
        _redraw = false;
    }

    _scheduler.EndFrame();
    _scenes.EndOfFrame();
}

bool Runtime::StoodStill() {
    if (_drawnFrames != _drawnBefore || !_events.empty()) {
        _drawnBefore = _drawnFrames;
        _stillFrames = 0;
        return false;
    }
    ++_stillFrames;
    // A worker's answer is taken at full pace. Tasks that poll frame by frame (the download
    // queue, the music's playlist) are not waited for: they poll at the slower pace meanwhile.
    return _stillFrames >= 2 && !_scheduler.HasPosted() && !_scheduler.HasWorkerJobs();
}

int Runtime::Run() {
    // A screen that stands still is looked at less often: input wakes the loop at once, a timer
    // still falls due on time, and the first frame that draws brings back the full pace.
    constexpr std::chrono::duration<double> kStillFrame(1.0 / 20);
    while (!_quitting) {
        std::chrono::duration<double> began = _host.Now();
        Frame();
        std::chrono::duration<double> frame(1.0 / _targetFrameRate);
        if (StoodStill()) {
            std::chrono::duration<double> still = kStillFrame;
            if (std::optional<double> timer = _scheduler.NextTimerIn())
                still = std::min(still, std::chrono::duration<double>(*timer));
            frame = std::max(frame, still);
        }
        std::chrono::duration<double> left = frame - (_host.Now() - began);
        if (left.count() > 0) _host.WaitForEvents(left);
    }
    return _exitCode;
}

}  // namespace engine
