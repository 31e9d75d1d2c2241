#include "content/download/web_spaces_service.h"

#include <system_error>

#include "content/download/content_names.h"
#include "content/download/request.h"
#include "engine/async/scheduler.h"
#include "engine/io/file_system.h"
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

bool Retried(LoadResult result) {
    return result == LoadResult::ServerUnavailable || result == LoadResult::ContentIssue;
}

bool IsUnreserved(unsigned char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.' || c == '_' || c == '~';
}

}  // namespace

const std::string& WebSpacesService::HostEndpoint() {
    return platform::Current().settings.contentHost;
}

std::optional<std::string> WebSpacesService::GetPath(std::string_view name) {
    const std::string& host = HostEndpoint();
    if (host.empty() || !IsSafeObjectKey(name)) return std::nullopt;
    std::string url = host;
    if (url.back() != '/') url += '/';
    for (unsigned char c : name) {
        if (IsUnreserved(c) || c == '/') {
            url += static_cast<char>(c);
        } else {
            url += fmt::format("%{:02X}", c);
        }
    }
    return url;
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

engine::Task<LoadedBytes> WebSpacesService::Load(std::string url, ProgressCallback progressChanged,
                                                 engine::CancellationToken cancellationToken) {
    // A wait ended by the cancellation holds no slot; the request then ends at once.
    engine::SemaphoreLease lease = co_await DownloadSlot().Acquire(cancellationToken);
    Request request(std::move(url), State().stall);
    engine::Subscription progress;
    if (progressChanged) progress = request.ProgressChanged.Subscribe(progressChanged);
    co_return co_await request.Execute(cancellationToken);
}

engine::Task<LoadedBytes> WebSpacesService::DownloadBytes(std::string name,
                                                          ProgressCallback progressChanged) {
    // Copied: the loop below must not reach back into a service that went meanwhile.
    engine::CancellationToken own = _cancellation.Token();
    std::optional<std::string> url = GetPath(name);
    if (!url) {
        engine::Log::Warning("[Remote data loader] Refused the content name {:?}", name);
        co_return LoadedBytes{LoadResult::ContentIssue, {}};
    }
    LoadedBytes loaded;
    for (int attempt = 0; attempt < RetryCount; ++attempt) {
        if (own.IsCancellationRequested()) co_return LoadedBytes{LoadResult::Canceled, {}};
        loaded = co_await Load(*url, progressChanged, own);
        if (!Retried(loaded.result)) break;
    }
    co_return loaded;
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
    LoadResult result = LoadResult::Canceled;
    for (int attempt = 0; attempt < RetryCount; ++attempt) {
        if (joined.IsCancellationRequested()) co_return LoadResult::Canceled;
        result = co_await TransferOnce(*url, filePath, onWriteObjectProgressEvent, joined.Token());
        if (!Retried(result)) break;
    }
    co_return result;
}

engine::Task<LoadResult> WebSpacesService::TransferOnce(std::string url,
                                                        std::filesystem::path filePath,
                                                        ProgressCallback progress,
                                                        engine::CancellationToken token) {
    std::error_code error;
    std::filesystem::remove(filePath, error);
    if (error) {
        engine::Log::Error("[Remote data loader] Cannot replace {}: {}", filePath.string(),
                           error.message());
        co_return LoadResult::ContentIssue;
    }
    // No figure is not a full disk: the transfer goes ahead and a real shortage shows as a
    // failed write.
    if (auto free = platform::FreeSpace(); free && *free < RequiredFreeSpace) {
        co_return LoadResult::NoFreeSpace;
    }
    LoadedBytes loaded = co_await Load(url, std::move(progress), token);
    if (loaded.result != LoadResult::Success) co_return loaded.result;
    if (token.IsCancellationRequested()) co_return LoadResult::Canceled;
    auto written = co_await engine::RunOnWorker([filePath, bytes = std::move(*loaded.bytes)] {
        return engine::WriteFileAtomically(filePath, bytes);
    });
    if (!written) {
        std::filesystem::remove(filePath, error);
        engine::Log::Error("[Remote data loader] Content : {}", url);
        engine::Log::Error("[Remote data loader] Request path : {}", written.ErrorText());
        co_return LoadResult::ServerUnavailable;
    }
    co_return LoadResult::Success;
}

}  // namespace hm
