#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/assets/bundle.h"
#include "engine/async/task.h"

namespace hm {

using BundlePtr = std::shared_ptr<const engine::Bundle>;

// Opens level bundles off the main thread.
class AsyncBundleLoader {
public:
    // None when there is no file or it is no valid bundle.
    static engine::Task<BundlePtr> LoadFromFile(std::filesystem::path path);
    static engine::Task<BundlePtr> LoadFromMemory(engine::Bytes data);
    // One named asset's bytes; an error when the bundle has none of that name.
    static engine::Task<engine::Result<engine::Bytes>> LoadAsset(BundlePtr bundle,
                                                                 std::string name);
};

}  // namespace hm
