/*
 * Starts small coroutines that wait and then call the action. RunAsync uses the runtime's own
 * tasks, while Run and SkipFrames go through MainThreadHelper and get an empty handle, with the
 * action never called, once that helper reports the application closing.
 */
#include "foundation/lifecycle/delay_call.h"

#include <thread>

#include "engine/async/task_utils.h"
#include "engine/runtime/runtime.h"
#include "foundation/lifecycle/main_thread_helper.h"

namespace hm {

engine::TaskHandle DelayCall::RunAsync(std::chrono::duration<double> delay,
                                       std::function<void()> action) {
    return engine::Runtime::Get().Tasks().Start(
        [](std::chrono::duration<double> delay, std::function<void()> action) -> engine::Task<> {
            // The sleep holds a worker for the whole delay and counts real time, not game time.
            co_await engine::RunOnWorker([delay] { std::this_thread::sleep_for(delay); });
            action();
        }(delay, std::move(action)),
        "delayed call");
}

engine::TaskHandle DelayCall::Run(float seconds, std::function<void()> action) {
    // Seconds and action are passed as parameters so that they live in the coroutine's frame;
    // captures would die with the temporary lambda.
    return MainThreadHelper::RunRoutine(
        [](float seconds, std::function<void()> action) -> engine::Task<> {
            co_await engine::Delay(engine::Seconds(seconds));
            action();
        }(seconds, std::move(action)));
}

engine::TaskHandle DelayCall::SkipFrames(int frames, std::function<void()> action) {
    return MainThreadHelper::RunRoutine(
        [](int frames, std::function<void()> action) -> engine::Task<> {
            co_await engine::WaitFrames(frames);
            action();
        }(frames, std::move(action)));
}

}  // namespace hm
