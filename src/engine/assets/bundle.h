#pragma once

// A level bundle: a plain ZIP whose entry names are the asset names, read in memory and never
// unpacked to disk. The archive comes from the network, so everything it declares is bounded
// before anything is inflated, and inflating stops where an entry's declared size ends: a small
// archive cannot grow into gigabytes. Reads are serialised inside the bundle, so one bundle may
// be read from several threads.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/result.h"
#include "engine/io/bytes.h"

namespace engine {

// Bounds on what a bundle may declare. A level holds two pictures and a points file, so the
// defaults leave wide room.
struct BundleLimits {
    std::size_t maxEntries = 1024;
    std::uint64_t maxEntryBytes = 64ull << 20;
    std::uint64_t maxTotalBytes = 256ull << 20;
};

class Bundle {
public:
    static Result<Bundle> Open(Bytes archive, BundleLimits limits = {});

    Bundle(Bundle&&) noexcept;
    Bundle& operator=(Bundle&&) noexcept;
    ~Bundle();

    // The asset names, in archive order; folders are not assets.
    const std::vector<std::string>& Names() const;
    bool Contains(std::string_view name) const;

    // The asset's bytes, looked up by its exact name.
    Result<Bytes> Read(std::string_view name) const;

private:
    struct State;
    explicit Bundle(std::unique_ptr<State> state);

    std::unique_ptr<State> _state;
};

}  // namespace engine
