/*
 * Answers how much is still to be downloaded and fetches the bundles behind labels. Keys,
 * references and labels are first resolved to locations, and all overloads end in the one that
 * takes locations and talks to the catalogue system. The variants that are not awaited run the
 * same coroutines in the manager's own task scope.
 */
#include "content/catalogue/asset_download_manager.h"

#include "content/catalogue/resource_location_manager.h"
#include "engine/async/scheduler.h"
#include "engine/log/log.h"

namespace hm::AssetManagement {

engine::Task<std::int64_t> AssetDownloadManager::GetDownloadSizeAsync(std::string key) {
    // A single key becomes a list of one, so the size is worked out in one place only.
    co_return co_await GetDownloadSizeAsync(std::vector<std::string>{std::move(key)});
}

engine::Task<std::int64_t> AssetDownloadManager::GetDownloadSizeAsync(AssetReference reference) {
    co_return co_await GetDownloadSizeAsync(std::vector<AssetReference>{std::move(reference)});
}

engine::Task<std::int64_t> AssetDownloadManager::GetDownloadSizeAsync(
    std::vector<std::string> keys) {
    co_return co_await GetDownloadSizeAsync(ResourceLocationManager::GetResourceLocations(keys));
}

engine::Task<std::int64_t> AssetDownloadManager::GetDownloadSizeAsync(
    std::vector<AssetReference> references) {
    auto locations = co_await ResourceLocationManager::GetResourceLocationsAsync(references);
    co_return co_await GetDownloadSizeAsync(std::move(locations));
}

engine::Task<std::int64_t> AssetDownloadManager::GetDownloadSizeAsync(
    std::vector<Location> locations) {
    // The coroutine holds its own share of the system, which therefore stays alive until the
    // answer is there, even if this manager is replaced meanwhile.
    std::shared_ptr<platform::ICatalogueSystem> system = _system;
    co_return co_await system->GetDownloadSize(std::move(locations));
}

engine::Task<> AssetDownloadManager::DownloadDependenciesAsync(std::string label,
                                                               ProgressTracker progressTracker) {
    auto locations = co_await ResourceLocationManager::GetResourceLocationsByLabelAsync(label);
    co_await DownloadDependenciesAsync(std::move(locations), std::move(progressTracker));
}

engine::Task<> AssetDownloadManager::DownloadDependenciesAsync(AssetLabelReference label,
                                                               ProgressTracker progressTracker) {
    co_await DownloadDependenciesAsync(std::move(label.labelString), std::move(progressTracker));
}

engine::Task<> AssetDownloadManager::DownloadDependenciesAsync(std::vector<Location> locations,
                                                               ProgressTracker progressTracker) {
    std::shared_ptr<platform::ICatalogueSystem> system = _system;
    // The locations are passed as a copy here because the download below still needs them; that is
    // their last use, so there they are moved.
    std::int64_t size = co_await system->GetDownloadSize(locations);
    if (size == 0) co_return;
    auto handle = system->DownloadDependencies(std::move(locations));
    // Polls the handle once a frame. The loop ends without a closing report, so the last value
    // told may lie below completion, and a download that is done at once reports nothing. Callers
    // must take the end of the task, not a progress value, as the sign that it is over.
    while (!handle->IsDone()) {
        if (progressTracker) progressTracker(handle->PercentComplete());
        co_await engine::NextFrame();
    }
    // A failed download is only logged: the awaiting caller sees a normal end and learns nothing
    // of the failure.
    if (auto outcome = handle->Outcome(); !outcome) {
        engine::Log::Warning("[Catalogue] Download failed: {}", outcome.ErrorText());
    }
}

void AssetDownloadManager::DownloadDependencies(std::string label,
                                                ProgressTracker progressTracker) {
    _tasks.Start(DownloadDependenciesAsync(std::move(label), std::move(progressTracker)));
}

void AssetDownloadManager::DownloadDependencies(std::vector<std::string> labels,
                                                ProgressTracker progress) {
    _tasks.Start(DownloadLabels(std::move(labels), std::move(progress)));
}

engine::Task<> AssetDownloadManager::DownloadLabels(std::vector<std::string> labels,
                                                    ProgressTracker progress) {
    // Each label reports its own progress, so with two labels the receiver sees two separate runs
    // and not one total. A download whose failure is logged does not keep the next label from
    // starting.
    for (std::string& label : labels)
        co_await DownloadDependenciesAsync(std::move(label), progress);
}

}  // namespace hm::AssetManagement
