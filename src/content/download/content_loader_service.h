#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "content/download/simple_downloader.h"
#include "engine/async/semaphore.h"
#include "engine/async/task.h"
#include "engine/ui/sprite.h"
#include "foundation/container/container.h"

namespace hm {

// The container's content loader: transfers, bytes and records through its own downloader, and
// pictures kept in a local file that is fetched first when it is missing. The game itself
// downloads through WebSpacesService; this one serves whatever the container is given to.
class ContentLoaderService : public IContainerMember {
public:
    static constexpr float PixelsPerUnit = 100;

    explicit ContentLoaderService(std::shared_ptr<SimpleDownloader::WebSpacesService> downloader);

    // The picture gate lives from the start hook to the end hook.
    void Initialization() override;
    void Dispose() override;

    engine::Task<LoadResult> Transfer(std::string name, std::filesystem::path filePath,
                                      SimpleDownloader::WebSpacesService::ProgressCallback progress,
                                      engine::CancellationToken cancellationToken = {});
    engine::Task<LoadResult> Transfer(std::string name, std::filesystem::path filePath,
                                      engine::CancellationToken cancellationToken = {});
    engine::Task<LoadedBytes> LoadBytes(
        std::string name, SimpleDownloader::WebSpacesService::ProgressCallback progressChanged = {},
        engine::CancellationToken token = {});
    template <engine::NamedRecord T>
    engine::Task<std::pair<LoadResult, std::optional<T>>> LoadFile(std::string name) {
        return _downloader->DownloadFile<T>(std::move(name));
    }

    // The picture at `localPath`, transferred there from the object `remotePath` first when the
    // file is missing; none when neither gives a picture, or outside the start and end hooks.
    // One picture at a time.
    engine::Task<std::shared_ptr<engine::Sprite>> LoadSprite(
        std::filesystem::path localPath, std::string remotePath,
        engine::CancellationToken cancellationToken = {});

private:
    std::shared_ptr<SimpleDownloader::WebSpacesService> _downloader;
    std::shared_ptr<engine::AsyncSemaphore> _gate;
};

}  // namespace hm
