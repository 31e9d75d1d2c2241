#include "foundation/util/semaphore_extensions.h"

#include <memory>

namespace hm {

engine::Task<DisposableSource> SemaphoreExtensions::WaitAsyncModal(
    engine::AsyncSemaphore& semaphore, engine::CancellationToken token) {
    engine::SemaphoreLease lease;
    try {
        lease = co_await semaphore.Acquire(std::move(token));
    } catch (const engine::Canceled&) {
        // No slot was taken; the empty lease below releases nothing.
    }
    auto held = std::make_shared<engine::SemaphoreLease>(std::move(lease));
    co_return DisposableSource([held] { held->Release(); });
}

}  // namespace hm
