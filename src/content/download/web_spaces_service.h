#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "content/download/download_core.h"
#include "content/download/load_result.h"
#include "engine/async/cancellation.h"
#include "engine/async/semaphore.h"
#include "engine/async/task.h"
#include "engine/io/record.h"

namespace hm {

// The client of the content server: a static object store reached by plain GET of object keys
// below the setting `content_host`. However many services the game holds, one download runs at
// a time in the whole application. Failures come back as a LoadResult, never as an exception;
// an unavailable server or faulty content is asked again, up to three attempts in all.
class WebSpacesService {
public:
    static constexpr int RetryCount = 3;
    // The code a cancelled transfer's error carries, as the deployment settings store it; such
    // an end is not logged as a failure.
    static constexpr int TaskCancellationHash = -2146233088;
    // A bundle is only fetched with more room than this on the cache volume.
    static constexpr std::uint64_t RequiredFreeSpace = download_core::RequiredFreeSpace;
    static constexpr std::chrono::milliseconds DefaultStallTimeout{7000};
    static constexpr std::string_view ContentFolder = "Glimmora/BundlesAndroid/";

    using ProgressCallback = std::function<void(float)>;

    WebSpacesService() = default;
    ~WebSpacesService() { Dispose(); }
    WebSpacesService(const WebSpacesService&) = delete;
    WebSpacesService& operator=(const WebSpacesService&) = delete;

    // The host the objects are below, from the settings.
    static const std::string& HostEndpoint();
    // The absolute, percent-encoded address of an object key; none for a key that could leave
    // the host's object folder, or when no host is set.
    static std::optional<std::string> GetPath(std::string_view name);
    // The key of a main-level object.
    static std::string GetContentPath(std::string_view name);

    // The object's bytes. `progressChanged` may be empty.
    engine::Task<LoadedBytes> DownloadBytes(std::string name,
                                            ProgressCallback progressChanged = {});
    // The object written to `filePath` (whole, or not at all). An old file there is removed
    // first, so a failed transfer leaves no file behind.
    engine::Task<LoadResult> TransferBundle(std::string name, std::filesystem::path filePath,
                                            ProgressCallback onWriteObjectProgressEvent = {},
                                            engine::CancellationToken cancellationToken = {});
    // One download of an absolute address inside the application's download slot.
    static engine::Task<LoadedBytes> Load(std::string url, ProgressCallback progressChanged,
                                          engine::CancellationToken cancellationToken);

    // One stored record at an absolute address (not below the content host), attempted as
    // DownloadBytes does. The game itself does not call it.
    template <engine::NamedRecord T>
    engine::Task<std::pair<LoadResult, std::optional<T>>> DownloadFile(std::string url);

    engine::CancellationToken DefaultCancellationToken() const { return _cancellation.Token(); }
    // One way: this service answers Canceled from now on, and its downloads in flight stop.
    void Dispose() { _cancellation.Cancel(); }

    // The application's download slot, and the stall time of its requests (shorter in tests).
    static engine::AsyncSemaphore& DownloadSlot();
    static void SetStallTimeout(std::chrono::milliseconds stall);

private:
    // This service's settings of the download core.
    static DownloadProfile Profile();

    engine::CancellationSource _cancellation;
};

template <engine::NamedRecord T>
engine::Task<std::pair<LoadResult, std::optional<T>>> WebSpacesService::DownloadFile(
    std::string url) {
    return download_core::DownloadRecord<T>(Profile(), std::move(url), _cancellation.Token());
}

}  // namespace hm
