#include "content/download/web_spaces_service.h"

#include "content/download/content_names.h"
#include "engine/log/log.h"
#include "engine/runtime/runtime.h"
#include "platform/platform_services.h"

namespace hm {
namespace {

struct DownloadState {
    engine::AsyncSemaphore slot{1};
    std::chrono::milliseconds stall = WebSpacesService::DefaultStallTimeout;
};

DownloadState& State() {
    return engine::Runtime::Get().State<DownloadState>();
}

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
    return State().slot;
}

void WebSpacesService::SetStallTimeout(std::chrono::milliseconds stall) {
    State().stall = stall;
}

DownloadProfile WebSpacesService::Profile() {
    return {.stallTimeout = State().stall,
            .testReachability = true,
            .retryCount = RetryCount,
            .logFailures = true,
            .slot = &DownloadSlot};
}

engine::Task<LoadedBytes> WebSpacesService::Load(std::string url, ProgressCallback progressChanged,
                                                 engine::CancellationToken cancellationToken) {
    return download_core::Load(Profile(), std::move(url), std::move(progressChanged),
                               std::move(cancellationToken));
}

engine::Task<LoadedBytes> WebSpacesService::DownloadBytes(std::string name,
                                                          ProgressCallback progressChanged) {
    std::optional<std::string> url = GetPath(name);
    if (!url) {
        engine::Log::Warning("[Remote data loader] Refused the content name {:?}", name);
        co_return LoadedBytes{LoadResult::ContentIssue, {}};
    }
    // The token is a copy: the attempts must not reach back into a service that went meanwhile.
    co_return co_await download_core::DownloadBytes(
        Profile(), std::move(*url), std::move(progressChanged), _cancellation.Token());
}

engine::Task<LoadResult> WebSpacesService::TransferBundle(
    std::string name, std::filesystem::path filePath, ProgressCallback onWriteObjectProgressEvent,
    engine::CancellationToken cancellationToken) {
    engine::CancellationSource joined =
        engine::CancellationSource::Linked(_cancellation.Token(), cancellationToken);
    std::optional<std::string> url = GetPath(name);
    if (!url) {
        engine::Log::Warning("[Remote data loader] Refused the content name {:?}", name);
        co_return LoadResult::ContentIssue;
    }
    co_return co_await download_core::Transfer(Profile(), std::move(*url), std::move(filePath),
                                               std::move(onWriteObjectProgressEvent),
                                               joined.Token());
}

}  // namespace hm
