#pragma once

// MainThreadHelper is the first persistent object of a run: application focus, pause and quit
// as static events, a queue of actions that any thread may hand to the main thread, the main
// thread's identity, the data folder, and a token cancelled when the application quits.
// ThreadHelper is a second such object, created by the start-up scene, with the same events.

#include <any>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "engine/async/event.h"
#include "engine/runtime/runtime.h"
#include "foundation/lifecycle/singletons.h"

namespace hm {

class MainThreadHelper : public engine::ComponentBase<MainThreadHelper> {
public:
    MainThreadHelper() = default;
    MainThreadHelper(const MainThreadHelper&) : MainThreadHelper() {}

    static MainThreadHelper* Instance();
    // Before the first scene: records the main thread and the data folder.
    static void Init();

    // Appends an action for the start of the next frame; any thread. Dropped once the
    // application is closing.
    static void Run(std::function<void()> action);
    static engine::TaskHandle RunRoutine(engine::Task<> routine);
    static void StopRoutine(engine::TaskHandle& routine) { routine.Stop(); }

    static engine::CancellationToken DisposeToken();
    static bool IsMainThread();
    static std::string GetPersistentDataPath();
    static void ResetApp();

    static engine::Event<bool>& ApplicationFocusChanged();
    static engine::Event<bool>& ApplicationPauseStatusChanged();
    static engine::Event<>& ApplicationQuit();
    static engine::Event<>& ApplicationUpdate();
    static engine::Event<>& ApplicationOnGui();

    void OnApplicationFocus(bool hasFocus) override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnDestroy() override;

private:
    void RunQueued();
    std::vector<std::function<void()>> _mainThreadActions;
    std::string _persistentDataPath;
    std::shared_ptr<const std::function<void(const std::vector<std::any>&)>> _spotListener;
};

class ThreadHelper : public SingletonComponent<ThreadHelper> {
public:
    ThreadHelper() = default;
    ThreadHelper(const ThreadHelper&) : ThreadHelper() {}

    // Creates the object when needed; the method itself does nothing more.
    void Init() {}
    static void Run(std::function<void()> action);
    static engine::TaskHandle RunRoutine(engine::Task<> routine);

    static engine::Event<>& ApplicationUpdate();
    static engine::Event<>& ApplicationOnGui();
    static engine::Event<bool>& ApplicationFocusChanged();
    static engine::Event<bool>& ApplicationPauseStatusChanged();
    static engine::Event<>& ApplicationQuit();

    void OnApplicationFocus(bool hasFocus) override;
    void OnApplicationPause(bool paused) override;

protected:
    void Update() override;
    void OnDestroy() override;

private:
    std::mutex _lock;
    std::vector<std::function<void()>> _mainThreadActions;
};

}  // namespace hm
