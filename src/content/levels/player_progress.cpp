/*
 * Keeps the registered progress source in the runtime's state and asks it for the record on
 * request.
 */
#include "content/levels/player_progress.h"

#include "engine/runtime/runtime.h"

namespace hm {
namespace {
struct ProgressSourceState {
    PlayerProgressSource source;
};
}  // namespace

void SetPlayerProgressSource(PlayerProgressSource source) {
    engine::Runtime::Get().State<ProgressSourceState>().source = std::move(source);
}

engine::Task<IPlayerProgress*> GetPlayerProgress() {
    // Copied into the coroutine, so registering another source during the wait leaves this call
    // intact.
    PlayerProgressSource source = engine::Runtime::Get().State<ProgressSourceState>().source;
    if (!source) co_return nullptr;
    co_return co_await source();
}

}  // namespace hm
