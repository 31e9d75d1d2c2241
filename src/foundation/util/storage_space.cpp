#include "foundation/util/storage_space.h"

#include <limits>

#include "engine/io/file_system.h"
#include "engine/runtime/runtime.h"

namespace hm {

std::int64_t StorageSpace::GetFreeSpace() {
    auto free = engine::FreeSpace(engine::Runtime::Get().DataFolder());
    if (!free) return -1;
    constexpr auto largest = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
    return static_cast<std::int64_t>(*free > largest ? largest : *free);
}

}  // namespace hm
