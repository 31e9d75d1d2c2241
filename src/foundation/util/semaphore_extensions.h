#pragma once

#include "engine/async/cancellation.h"
#include "engine/async/semaphore.h"
#include "engine/async/task.h"
#include "foundation/util/disposable_source.h"

namespace hm {

// The one-at-a-time gate of storage, the view managers and the downloads: waits for the slot
// and answers a handle that frees it.
struct SemaphoreExtensions {
    using DisposableSource = hm::DisposableSource;

    // A cancelled wait completes normally without the slot; its handle then releases nothing
    // and the caller goes on unguarded. The semaphore must outlive the wait.
    static engine::Task<DisposableSource> WaitAsyncModal(engine::AsyncSemaphore& semaphore,
                                                         engine::CancellationToken token = {});
};

}  // namespace hm
