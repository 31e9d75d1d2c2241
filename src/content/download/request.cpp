#include "content/download/request.h"

#include "engine/log/log.h"
#include "engine/net/http_fetch.h"
#include "platform/platform_services.h"

namespace hm {

Request::Request(std::string url, std::chrono::milliseconds stallTimeout)
    : _url(std::move(url)), _stallTimeout(stallTimeout) {}

LoadResult Request::ResultOf(const engine::HttpResponse& response) {
    switch (response.failure) {
        case engine::HttpFailure::None:
            return response.Succeeded() ? LoadResult::Success : LoadResult::ServerUnavailable;
        case engine::HttpFailure::Canceled:
            return LoadResult::Canceled;
        case engine::HttpFailure::TimedOut:
        case engine::HttpFailure::ConnectionFailed:
            return LoadResult::ConnectionLost;
        case engine::HttpFailure::TlsFailed:
        case engine::HttpFailure::ProtocolError:
        case engine::HttpFailure::TooLarge:
        case engine::HttpFailure::Refused:
            return LoadResult::ServerUnavailable;
    }
    return LoadResult::ServerUnavailable;
}

engine::Task<LoadedBytes> Request::Execute(engine::CancellationToken token) {
    if (!platform::InternetReachable()) co_return LoadedBytes{LoadResult::ConnectionLost, {}};
    if (token.IsCancellationRequested()) co_return LoadedBytes{LoadResult::Canceled, {}};
    engine::HttpRequest request{
        .url = _url, .stallTimeout = _stallTimeout, .caFile = platform::Current().settings.caFile};
    engine::HttpResponse response;
    try {
        response = co_await engine::Fetch(
            std::move(request),
            [this](const engine::HttpProgress& progress) {
                if (progress.total && *progress.total > 0) {
                    ProgressChanged.Raise(static_cast<float>(progress.received) /
                                          static_cast<float>(*progress.total));
                }
            },
            token);
    } catch (const engine::Canceled&) {
        co_return LoadedBytes{LoadResult::Canceled, {}};
    }
    LoadResult result = ResultOf(response);
    if (result == LoadResult::Success) co_return LoadedBytes{result, std::move(response.body)};
    if (result != LoadResult::Canceled) {
        engine::Log::Error(
            "[Remote data loader] {}: {}", _url,
            response.failure == engine::HttpFailure::None
                ? fmt::format("status {}", response.status)
                : fmt::format("{} {}", engine::FailureName(response.failure), response.errorText));
    }
    co_return LoadedBytes{result, {}};
}

}  // namespace hm
