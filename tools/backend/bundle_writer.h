#pragma once

// Writes a level bundle: a plain ZIP whose entry names are the asset names, made in memory.
// Entry times are fixed, so the same level always gives the same bytes.

#include <string>
#include <vector>

#include "picture_codec.h"

namespace backend {

struct BundleEntry {
    std::string name;
    Bytes data;
    bool compress = true;  // pictures are already compressed and are stored as they are
};

// Answers empty bytes when the archive library fails.
Bytes WriteBundle(const std::vector<BundleEntry>& entries);

}  // namespace backend
