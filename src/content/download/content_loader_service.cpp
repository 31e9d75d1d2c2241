#include "content/download/content_loader_service.h"

#include "ads_analytics/analytics/analytics.h"
#include "engine/async/scheduler.h"
#include "engine/io/file_system.h"
#include "engine/log/log.h"
#include "foundation/util/file_manager.h"

namespace hm {

ContentLoaderService::ContentLoaderService(
    std::shared_ptr<SimpleDownloader::WebSpacesService> downloader)
    : _downloader(std::move(downloader)) {}

void ContentLoaderService::Initialization() {
    _gate = std::make_shared<engine::AsyncSemaphore>(1);
}

void ContentLoaderService::Dispose() {
    _gate.reset();
}

engine::Task<LoadResult> ContentLoaderService::Transfer(
    std::string name, std::filesystem::path filePath,
    SimpleDownloader::WebSpacesService::ProgressCallback progress,
    engine::CancellationToken cancellationToken) {
    return _downloader->TransferBundle(std::move(name), std::move(filePath), std::move(progress),
                                       std::move(cancellationToken));
}

engine::Task<LoadResult> ContentLoaderService::Transfer(
    std::string name, std::filesystem::path filePath, engine::CancellationToken cancellationToken) {
    return Transfer(std::move(name), std::move(filePath), {}, std::move(cancellationToken));
}

engine::Task<LoadedBytes> ContentLoaderService::LoadBytes(
    std::string name, SimpleDownloader::WebSpacesService::ProgressCallback progressChanged,
    engine::CancellationToken token) {
    return _downloader->DownloadBytes(std::move(name), std::move(progressChanged),
                                      std::move(token));
}

engine::Task<std::shared_ptr<engine::Sprite>> ContentLoaderService::LoadSprite(
    std::filesystem::path localPath, std::string remotePath,
    engine::CancellationToken cancellationToken) {
    // Held by the wait: an end hook meanwhile must not free the gate under it.
    std::shared_ptr<engine::AsyncSemaphore> gate = _gate;
    std::shared_ptr<SimpleDownloader::WebSpacesService> downloader = _downloader;
    if (!gate) {
        engine::Log::Warning("[ContentLoader] Not started: no picture for {}", remotePath);
        co_return nullptr;
    }
    engine::SemaphoreLease lease = co_await gate->Acquire(cancellationToken);
    if (!engine::Exists(localPath)) {
        LoadResult result =
            co_await downloader->TransferBundle(remotePath, localPath, {}, cancellationToken);
        if (result == LoadResult::NoFreeSpace) Analytics::SendCustomEvent("NoFreeSpace");
        if (result != LoadResult::Success) co_return nullptr;
    }
    co_return co_await FileManager::LoadTexture(localPath, PixelsPerUnit);
}

}  // namespace hm
