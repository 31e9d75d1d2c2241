#include "content/download/download_core.h"

#include <system_error>
#include <typeinfo>

#include "content/download/request.h"
#include "engine/async/scheduler.h"
#include "engine/io/file_system.h"
#include "engine/log/log.h"
#include "platform/platform_services.h"

namespace hm::download_core {
namespace {

engine::Task<LoadResult> TransferOnce(DownloadProfile profile, std::string url,
                                      std::filesystem::path filePath, ProgressCallback progress,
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
    LoadedBytes loaded = co_await Load(profile, url, std::move(progress), token);
    if (loaded.result != LoadResult::Success) co_return loaded.result;
    if (token.IsCancellationRequested()) co_return LoadResult::Canceled;
    auto written = co_await engine::RunOnWorker([filePath, bytes = std::move(*loaded.bytes)] {
        return engine::WriteFileAtomically(filePath, bytes);
    });
    if (!written) {
        std::filesystem::remove(filePath, error);
        if (profile.logFailures) {
            engine::Log::Error("[Remote data loader] Content : {}", url);
            engine::Log::Error("[Remote data loader] Request path : {}", written.ErrorText());
        }
        co_return LoadResult::ServerUnavailable;
    }
    co_return LoadResult::Success;
}

}  // namespace

std::string FailureName(const engine::HttpResponse& response) {
    if (response.failure == engine::HttpFailure::None) {
        return fmt::format("status {}", response.status);
    }
    return std::string(engine::FailureName(response.failure));
}

std::optional<std::string> Accepted(std::optional<std::string> address, std::string_view name) {
    if (!address) engine::Log::Warning("[Remote data loader] Refused the content name {:?}", name);
    return address;
}

engine::Task<LoadedBytes> Load(DownloadProfile profile, std::string url,
                               ProgressCallback progressChanged,
                               engine::CancellationToken cancellationToken) {
    // A wait ended by the cancellation holds no slot; the request then ends at once.
    engine::SemaphoreLease lease = co_await profile.slot().Acquire(cancellationToken);
    Request request(std::move(url), profile.stallTimeout,
                    {.testReachability = profile.testReachability,
                     .logFailures = profile.logFailures,
                     .report = profile.report});
    engine::Subscription progress;
    if (progressChanged) progress = request.ProgressChanged.Subscribe(progressChanged);
    std::string failure;
    std::string kind;
    try {
        co_return co_await request.Execute(cancellationToken);
    } catch (const engine::Canceled&) {
        co_return LoadedBytes{LoadResult::Canceled, {}};
    } catch (const std::exception& error) {
        // Anything else the request let out is the content's fault, not the connection's.
        failure = error.what();
        kind = typeid(error).name();
    }
    if (profile.logFailures) {
        constexpr const char* prefix = "[Remote data loader] Content request path : ";
        engine::Log::Error("{}{}", prefix, request.Url());
        engine::Log::Error("{}{}", prefix, failure);
        engine::Log::Error("{}thrown as {}", prefix, kind);
    }
    co_return LoadedBytes{LoadResult::ContentIssue, {}};
}

engine::Task<LoadedBytes> DownloadBytes(DownloadProfile profile, std::string url,
                                        ProgressCallback progressChanged,
                                        engine::CancellationToken cancellationToken) {
    LoadedBytes loaded;
    for (int attempt = 0; attempt < Attempts(profile); ++attempt) {
        if (cancellationToken.IsCancellationRequested()) {
            co_return LoadedBytes{LoadResult::Canceled, {}};
        }
        loaded = co_await Load(profile, url, progressChanged, cancellationToken);
        if (!Retried(loaded.result)) break;
    }
    co_return loaded;
}

engine::Task<LoadResult> Transfer(DownloadProfile profile, std::string url,
                                  std::filesystem::path filePath, ProgressCallback progress,
                                  engine::CancellationToken cancellationToken) {
    LoadResult result = LoadResult::Canceled;
    for (int attempt = 0; attempt < Attempts(profile); ++attempt) {
        if (cancellationToken.IsCancellationRequested()) co_return LoadResult::Canceled;
        result = co_await TransferOnce(profile, url, filePath, progress, cancellationToken);
        if (!Retried(result)) break;
    }
    co_return result;
}

}  // namespace hm::download_core
