/*
 * Connects the game's content host to the shared download core. An object key is resolved against
 * the host first, and a key without an address ends as ContentIssue before any request; otherwise
 * the core runs with the settings from Profile. Named downloads also listen to the service's own
 * cancellation source, which Dispose cancels, while the slot and the stall time are common to all
 * instances.
 */
#include "content/download/web_spaces_service.h"

#include "content/download/content_names.h"
#include "platform/platform_services.h"

namespace hm {
namespace {

using State = download_core::DownloaderState<WebSpacesService>;

}  // namespace

const std::string& WebSpacesService::HostEndpoint() {
    return platform::Current().settings.contentHost;
}

std::optional<std::string> WebSpacesService::GetPath(std::string_view name) {
    return ObjectAddress(HostEndpoint(), name);
}

std::string WebSpacesService::GetContentPath(std::string_view name) {
    return std::string(ContentFolder) + std::string(name);
}

engine::AsyncSemaphore& WebSpacesService::DownloadSlot() {
    return State::Get().slot;
}

void WebSpacesService::SetStallTimeout(std::chrono::milliseconds stall) {
    State::Get().stall = stall;
}

DownloadProfile WebSpacesService::Profile() {
    // No report callback is set here, so failures are told through the log alone. The stall time
    // is 7000 ms unless SetStallTimeout has stored another.
    return {.stallTimeout = State::Get().stall.value_or(DefaultStallTimeout),
            .testReachability = true,
            .retryCount = RetryCount,
            .logFailures = true,
            .slot = &DownloadSlot};
}

engine::Task<LoadedBytes> WebSpacesService::Load(std::string url, ProgressCallback progressChanged,
                                                 engine::CancellationToken cancellationToken) {
    // Being static, this knows no service: Dispose does not stop it, only the caller's token does.
    return download_core::Load(Profile(), std::move(url), std::move(progressChanged),
                               std::move(cancellationToken));
}

engine::Task<LoadedBytes> WebSpacesService::DownloadBytes(std::string name,
                                                          ProgressCallback progressChanged) {
    std::optional<std::string> url = download_core::Accepted(GetPath(name), name);
    if (!url) co_return LoadedBytes{LoadResult::ContentIssue, {}};
    // The token is a copy: the attempts must not reach back into a service that went meanwhile.
    co_return co_await download_core::DownloadBytes(
        Profile(), std::move(*url), std::move(progressChanged), _cancellation.Token());
}

engine::Task<LoadResult> WebSpacesService::TransferBundle(
    std::string name, std::filesystem::path filePath, ProgressCallback onWriteObjectProgressEvent,
    engine::CancellationToken cancellationToken) {
    // Either token stops the transfer. After this step nothing here touches the service's members,
    // as Profile and GetPath are static.
    engine::CancellationSource joined =
        engine::CancellationSource::Linked(_cancellation.Token(), cancellationToken);
    std::optional<std::string> url = download_core::Accepted(GetPath(name), name);
    if (!url) co_return LoadResult::ContentIssue;
    co_return co_await download_core::Transfer(Profile(), std::move(*url), std::move(filePath),
                                               std::move(onWriteObjectProgressEvent),
                                               joined.Token());
}

}  // namespace hm
