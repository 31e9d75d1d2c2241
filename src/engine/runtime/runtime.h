#pragma once

// The running application: it owns the scheduler, the scenes, the input state and the systems
// that modules add (UI, tweens, audio), and drives one frame after another from its host.
// Static facades of the game keep their state here, reached through Runtime::Current(), so one
// process can start the game, quit it and start it again.
//
// One frame, in order: timers, queued actions and frame waits resume; host events are applied;
// systems' PreUpdate (the UI's pointer events); Start and Update of components; systems'
// PostUpdate (tweens); LateUpdate; systems' PreRender (layout, canvases), then drawing when
// anything visible changed; end-of-frame waits; destruction and scene loads.

#include <chrono>
#include <filesystem>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/async/scheduler.h"
#include "engine/host/host.h"
#include "engine/runtime/input.h"
#include "engine/scene/scene.h"

namespace engine {

class Runtime;

namespace detail {
// A key per type that stays distinct for types of the same name in different files' unnamed
// namespaces, whose type_info names the standard library may compare equal.
using TypeKey = const void*;
template <typename T>
struct TypeKeyOf {
    static constexpr char tag = 0;
};
template <typename T>
TypeKey KeyOf() {
    return &TypeKeyOf<T>::tag;
}
}  // namespace detail

// A part of the frame loop that a module adds: Runtime::AddSystem<T>().
class RuntimeSystem {
public:
    virtual ~RuntimeSystem() = default;
    virtual void OnEvent(const InputEvent& /*event*/) {}
    virtual void PreUpdate() {}
    virtual void PostUpdate() {}
    virtual void PreRender() {}
    // Adds what the system draws; answers whether anything differs from the last frame drawn.
    virtual bool Render(DrawList& /*list*/) { return false; }
};

struct RuntimeOptions {
    std::filesystem::path dataFolder;
    int workerThreads = 2;
};

class Runtime {
public:
    Runtime(Host& host, RuntimeOptions options);
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    // The runtime of the running application; null when none runs.
    static Runtime* Current();
    static Runtime& Get();

    Host& GetHost() { return _host; }
    Scheduler& GetScheduler() { return _scheduler; }
    SceneManager& Scenes() { return _scenes; }
    Input& GetInput() { return _input; }
    // Owner of the application's fire-and-forget work: it lives until the application quits.
    TaskScope& Tasks() { return _tasks; }
    const RuntimeOptions& Options() const { return _options; }
    const std::filesystem::path& DataFolder() const { return _options.dataFolder; }

    // Systems are kept in the order they were added and live as long as the runtime.
    template <typename T, typename... Args>
    T& AddSystem(Args&&... args) {
        auto system = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *system;
        _systemsByType[detail::KeyOf<T>()] = system.get();
        _systems.push_back(std::move(system));
        return added;
    }
    template <typename T>
    T* FindSystem() const {
        auto found = _systemsByType.find(detail::KeyOf<T>());
        return found == _systemsByType.end() ? nullptr : static_cast<T*>(found->second);
    }
    template <typename T>
    T& System() const {
        T* found = FindSystem<T>();
        if (!found) throw std::logic_error("a runtime system is missing");
        return *found;
    }

    // State of the application's static facades, made on first use and destroyed with the
    // runtime (after the scenes, in reverse order of creation). So a facade's state belongs to
    // one run, and a second run in the same process starts fresh.
    template <typename T>
    T& State() {
        auto found = _statesByType.find(detail::KeyOf<T>());
        if (found != _statesByType.end()) return *static_cast<T*>(found->second.get());
        auto created = std::shared_ptr<T>(new T());
        _statesByType.emplace(detail::KeyOf<T>(), created);
        _stateOrder.push_back(created);
        return *created;
    }
    template <typename T>
    T* FindState() const {
        auto found = _statesByType.find(detail::KeyOf<T>());
        return found == _statesByType.end() ? nullptr : static_cast<T*>(found->second.get());
    }

    // Runs one frame, then waits until the next one is due.
    void Frame();
    // Frames until Quit() or the host reports that the window closed. Answers the exit code.
    int Run();
    void Quit(int exitCode = 0);
    bool IsQuitting() const { return _quitting; }

    int TargetFrameRate() const { return _targetFrameRate; }
    void SetTargetFrameRate(int fps) { _targetFrameRate = fps <= 0 ? 60 : fps; }
    bool HasFocus() const { return _hasFocus; }
    bool IsPaused() const { return _paused; }
    // The local date and time of the device.
    std::chrono::system_clock::time_point LocalNow();
    std::chrono::system_clock::time_point UtcNow() { return _host.WallClock(); }
    // Forces the next frame to be drawn even if nothing seems to have changed.
    void RequestRedraw() { _redraw = true; }
    // Frames actually drawn; a still screen stops adding to it.
    std::uint64_t DrawnFrames() const { return _drawnFrames; }

    Event<bool> FocusChanged;
    Event<bool> PauseChanged;
    Event<> Quitting;
    Event<Vec2> ScreenResized;

private:
    void Dispatch(const InputEvent& event);
    // After a frame: whether the screen has stood still long enough to slow the loop down.
    bool StoodStill();

    Host& _host;
    RuntimeOptions _options;
    Scheduler _scheduler;
    Scheduler::CurrentGuard _schedulerGuard;
    Runtime* _previous;
    TaskScope _tasks;
    SceneManager _scenes;
    Input _input;
    std::vector<std::unique_ptr<RuntimeSystem>> _systems;
    std::unordered_map<detail::TypeKey, RuntimeSystem*> _systemsByType;
    std::unordered_map<detail::TypeKey, std::shared_ptr<void>> _statesByType;
    std::vector<std::shared_ptr<void>> _stateOrder;
    std::vector<InputEvent> _events;
    DrawList _drawList;
    std::chrono::duration<double> _lastFrame{};
    bool _ownDataFolder = false;
    bool _started = false;
    bool _quitting = false;
    int _exitCode = 0;
    int _targetFrameRate = 60;
    bool _hasFocus = true;
    bool _paused = false;
    bool _redraw = true;
    std::uint64_t _drawnFrames = 0;
    std::uint64_t _drawnBefore = 0;
    int _stillFrames = 0;
};

}  // namespace engine
