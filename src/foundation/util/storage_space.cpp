/*
 * Answers a query for free bytes through a handler that is created on the first request and kept
 * in the runtime's state, so later requests reuse it.
 */
#include "foundation/util/storage_space.h"

#include <limits>

#include "engine/runtime/runtime.h"
#include "platform/platform_services.h"

namespace hm {

namespace {
struct Chosen {
    std::unique_ptr<IStorage> handler;
};
}  // namespace

std::int64_t AndroidStorage::GetFreeSpace() const {
    std::optional<std::uint64_t> free = platform::FreeSpace();
    if (!free) return 0;
    // The platform counts in unsigned 64 bits; a figure above the signed maximum is held at that
    // maximum, because a plain cast would turn it negative.
    constexpr auto largest = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
    return static_cast<std::int64_t>(*free > largest ? largest : *free);
}

const IStorage& StorageSpace::Handler() {
    Chosen& chosen = engine::Runtime::Get().State<Chosen>();
    if (!chosen.handler) {
        if (platform::Current().device)
            chosen.handler = std::make_unique<AndroidStorage>();
        else
            chosen.handler = std::make_unique<DefaultStorage>();
    }
    return *chosen.handler;
}

std::int64_t StorageSpace::GetFreeSpace() {
    return Handler().GetFreeSpace();
}

}  // namespace hm
