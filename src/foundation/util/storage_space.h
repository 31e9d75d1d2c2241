#pragma once

#include <cstdint>

namespace hm {

// The free bytes of the storage that holds the data folder, for the downloader's check before
// it fetches a bundle. -1 when the system gives no figure, which is not a full disk.
struct StorageSpace {
    static std::int64_t GetFreeSpace();
};

}  // namespace hm
