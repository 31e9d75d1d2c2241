#pragma once

// The free bytes of the storage that holds the game's caches, for the downloader's check before
// it fetches a bundle. The figure comes from a handler chosen once per run: the device's own,
// through the platform layer, or a plain one that has no figure to give.

#include <cstdint>
#include <memory>

namespace hm {

class IStorage {
public:
    virtual ~IStorage() = default;
    virtual std::int64_t GetFreeSpace() const = 0;
};

// Asks the device through the platform layer's bridge (on the desktop, the file system of the
// cache folder). A query that fails answers 0.
class AndroidStorage : public IStorage {
public:
    std::int64_t GetFreeSpace() const override;
};

// A system without a way to ask: -1, no figure, which the downloader does not take for a full
// disk.
class DefaultStorage : public IStorage {
public:
    std::int64_t GetFreeSpace() const override { return -1; }
};

struct StorageSpace {
    static std::int64_t GetFreeSpace();
    // The handler of this run: the device's when the platform layer has a device.
    static const IStorage& Handler();
};

}  // namespace hm
