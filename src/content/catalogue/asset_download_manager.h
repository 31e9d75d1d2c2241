#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "content/catalogue/asset_reference.h"
#include "engine/async/task.h"
#include "platform/catalogue.h"

namespace hm::AssetManagement {

using platform::Location;
using ProgressTracker = std::function<void(float)>;

// Download sizes of assets and the download of a label's bundles, with progress once a frame.
class AssetDownloadManager {
public:
    explicit AssetDownloadManager(std::shared_ptr<platform::ICatalogueSystem> system)
        : _system(std::move(system)) {}

    engine::Task<std::int64_t> GetDownloadSizeAsync(std::string key);
    engine::Task<std::int64_t> GetDownloadSizeAsync(AssetReference reference);
    engine::Task<std::int64_t> GetDownloadSizeAsync(std::vector<std::string> keys);
    engine::Task<std::int64_t> GetDownloadSizeAsync(std::vector<AssetReference> references);
    engine::Task<std::int64_t> GetDownloadSizeAsync(std::vector<Location> locations);

    engine::Task<> DownloadDependenciesAsync(std::string label, ProgressTracker progressTracker);
    engine::Task<> DownloadDependenciesAsync(AssetLabelReference label,
                                             ProgressTracker progressTracker);
    // Nothing to fetch: done at once, with no progress told.
    engine::Task<> DownloadDependenciesAsync(std::vector<Location> locations,
                                             ProgressTracker progressTracker);

    // The same, not awaited; several labels one after the other.
    void DownloadDependencies(std::string label, ProgressTracker progressTracker);
    void DownloadDependencies(std::vector<std::string> labels, ProgressTracker progress);

private:
    engine::Task<> DownloadLabels(std::vector<std::string> labels, ProgressTracker progress);

    std::shared_ptr<platform::ICatalogueSystem> _system;
    engine::TaskScope _tasks;
};

}  // namespace hm::AssetManagement
