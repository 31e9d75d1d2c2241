#pragma once

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "content/download/download_core.h"
#include "content/download/load_result.h"
#include "content/download/web_service_config.h"
#include "engine/async/cancellation.h"
#include "engine/async/semaphore.h"
#include "engine/async/task.h"
#include "engine/io/record.h"
#include "foundation/container/container.h"

namespace hm {

class NetworkReachabilityService;

namespace SimpleDownloader {

using hm::LoadResult;

// The container's own downloader: the same download core as the game's content client, set
// up differently. Objects are joined as text below the configured endpoint, a request waits
// 30 s for a sign of life and is sent without asking the device's reachability, failures are
// told to the named-spot bus and to analytics rather than the log, and its downloads queue on
// a slot of their own. Work ends when the application quits.
class WebSpacesService : public IContainerMember {
public:
    static constexpr std::chrono::seconds TimeoutConnection{30};
    static constexpr std::string_view ContentFolder = "Android/";

    using ProgressCallback = std::function<void(float)>;

    // The reachability service is kept for the installer's sake; no request consults it.
    WebSpacesService(WebServiceConfig config,
                     std::shared_ptr<NetworkReachabilityService> reachability);

    // Neither hook has work to do: nothing is held between calls.
    void Initialization() override {}
    void Dispose() override {}

    const WebServiceConfig& Config() const { return _config; }
    // The endpoint and the key joined by "/", percent-encoded; none for a key that could leave
    // the endpoint's folder, or an endpoint that is not HTTPS (plain HTTP to this machine aside).
    std::optional<std::string> GetPath(std::string_view name) const;
    static std::string GetContentPath(std::string_view name);

    // The caller's token, or the application's quit when it gives none.
    engine::Task<LoadedBytes> DownloadBytes(std::string name, ProgressCallback progressChanged = {},
                                            engine::CancellationToken token = {});
    // Stopped by the caller's token or by the application's quit, tested before every attempt.
    engine::Task<LoadResult> TransferBundle(std::string name, std::filesystem::path filePath,
                                            ProgressCallback onWriteObjectProgressEvent = {},
                                            engine::CancellationToken cancellationToken = {});
    engine::Task<LoadedBytes> Load(std::string url, ProgressCallback progressChanged,
                                   engine::CancellationToken cancellationToken) const;

    // One stored record at an absolute address (not below the endpoint); ConnectionLost once
    // the application quits.
    template <engine::NamedRecord T>
    engine::Task<std::pair<LoadResult, std::optional<T>>> DownloadFile(std::string url);

    // This downloader's own slot, apart from the game's content client's.
    static engine::AsyncSemaphore& DownloadSlot();
    // Shorter in tests.
    static void SetStallTimeout(std::chrono::milliseconds stall);

private:
    DownloadProfile Profile() const;
    static engine::CancellationToken QuitToken();

    WebServiceConfig _config;
    std::shared_ptr<NetworkReachabilityService> _reachability;
};

template <engine::NamedRecord T>
engine::Task<std::pair<LoadResult, std::optional<T>>> WebSpacesService::DownloadFile(
    std::string url) {
    return download_core::DownloadRecord<T>(Profile(), std::move(url), QuitToken());
}

}  // namespace SimpleDownloader
}  // namespace hm
