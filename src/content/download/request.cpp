/*
 * Runs one HTTP GET and boils its outcome down to a LoadResult. Execute goes through the
 * reachability test, a cancel check, the fetch and then ResultOf, which folds many transport
 * failures into a few results; the finer cause still goes to the report callback and the log. The
 * callbacks used during the fetch reach back into the Request, so it has to stay alive until the
 * task ends.
 */
#include "content/download/request.h"

#include "engine/log/log.h"
#include "engine/net/http_fetch.h"
#include "platform/platform_services.h"

namespace hm {

Request::Request(std::string url, std::chrono::milliseconds stallTimeout, Options options)
    : _url(std::move(url)), _stallTimeout(stallTimeout), _options(std::move(options)) {}

// ContentIssue and NoFreeSpace never come from here: only the transport and the status are judged,
// not the bytes.
LoadResult Request::ResultOf(const engine::HttpResponse& response) {
    switch (response.failure) {
        case engine::HttpFailure::None:
            return response.Succeeded() ? LoadResult::Success : LoadResult::ServerUnavailable;
        case engine::HttpFailure::Canceled:
            return LoadResult::Canceled;
        case engine::HttpFailure::TimedOut:
        case engine::HttpFailure::ConnectionFailed:
            return LoadResult::ConnectionLost;
        // A name that does not resolve or a transfer broken off by the other side is the
        // server's trouble more than the device's: worth asking again.
        case engine::HttpFailure::NameNotResolved:
        case engine::HttpFailure::TransferBroken:
        case engine::HttpFailure::TlsFailed:
        case engine::HttpFailure::ProtocolError:
        case engine::HttpFailure::TooLarge:
        case engine::HttpFailure::Refused:
            return LoadResult::ServerUnavailable;
    }
    return LoadResult::ServerUnavailable;
}

engine::Task<LoadedBytes> Request::Execute(engine::CancellationToken token) {
    // This end is silent: neither the report callback nor the log hears of it.
    if (_options.testReachability && !platform::InternetReachable()) {
        co_return LoadedBytes{LoadResult::ConnectionLost, {}};
    }
    auto report = [this](RequestReport what, std::string_view failure = {}) {
        if (_options.report) _options.report(what, _url, failure);
    };
    if (token.IsCancellationRequested()) {
        report(RequestReport::CancelToken);
        co_return LoadedBytes{LoadResult::Canceled, {}};
    }
    _token = token;
    engine::HttpRequest request{
        .url = _url, .stallTimeout = _stallTimeout, .caFile = platform::Current().settings.caFile};
    engine::HttpResponse response;
    try {
        response = co_await engine::Fetch(
            std::move(request),
            // The token is reached through the request: captured here, it would hold the
            // transfer that holds this callback.
            [this, &report](const engine::HttpProgress& progress) {
                // This only reports, and does so again at each progress call after the cancel; the
                // token given to Fetch is what stops the transfer.
                if (_token.IsCancellationRequested()) report(RequestReport::CancelInProgress);
                // An absent or zero total raises nothing, which also keeps zero out of the
                // division; 512 of 2048 bytes gives 0.25.
                if (progress.total && *progress.total > 0) {
                    ProgressChanged.Raise(static_cast<float>(progress.received) /
                                          static_cast<float>(*progress.total));
                }
            },
            token);
    } catch (const engine::Canceled&) {
        report(RequestReport::CancelToken);
        co_return LoadedBytes{LoadResult::Canceled, {}};
    }
    LoadResult result = ResultOf(response);
    if (result == LoadResult::Success) co_return LoadedBytes{result, std::move(response.body)};
    // The failure is asked, not the result: a stall and a failed connection are both
    // ConnectionLost by now, but only the stall is reported as EndTimeOut.
    if (response.failure == engine::HttpFailure::TimedOut) {
        report(RequestReport::EndTimeOut);
    } else if (result == LoadResult::Canceled) {
        report(RequestReport::Cancel);
    } else {
        report(RequestReport::Error, download_core::FailureName(response));
    }
    if (result != LoadResult::Canceled && _options.logFailures) {
        engine::Log::Error(
            "[Remote data loader] {}: {}", _url,
            response.failure == engine::HttpFailure::None
                ? fmt::format("status {}", response.status)
                : fmt::format("{} {}", engine::FailureName(response.failure), response.errorText));
    }
    co_return LoadedBytes{result, {}};
}

}  // namespace hm
