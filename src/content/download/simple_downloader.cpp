/*
 * Sets up the shared download core for the container: names become addresses, and Profile gathers
 * the timeout, retries, slot and Report callback for each core call. DownloadBytes and
 * TransferBundle resolve the name first and answer ContentIssue without a request when that gives
 * no address, while Load takes a ready address. The slot and the stall time are shared by all
 * instances; the endpoint and the retry count belong to each one.
 */
#include "content/download/simple_downloader.h"

#include <any>
#include <typeindex>

#include "ads_analytics/analytics/analytics.h"
#include "content/download/content_names.h"
#include "foundation/lifecycle/main_thread_helper.h"
#include "foundation/util/spot_service.h"
#include "platform/settings.h"

namespace hm::SimpleDownloader {
namespace {

using State = download_core::DownloaderState<WebSpacesService>;

std::string_view SpotOf(RequestReport report) {
    switch (report) {
        case RequestReport::CancelInProgress:
            return SpotNames::SimpleDownloader::CancelTokenInProgress;
        case RequestReport::CancelToken:
            return SpotNames::SimpleDownloader::CancelToken;
        case RequestReport::EndTimeOut:
            return SpotNames::SimpleDownloader::EndTimeOut;
        case RequestReport::Cancel:
            return SpotNames::SimpleDownloader::Cancel;
        case RequestReport::Error:
            return SpotNames::SimpleDownloader::Error;
    }
    return SpotNames::SimpleDownloader::Error;
}

// The request's troubles go to the bus (with the request's type and address) and, for an
// error, to analytics under the failure's name.
void Report(RequestReport report, const std::string& url, std::string_view failure) {
    // The type comes first and the address second; only Error adds the failure's name as a third,
    // so a listener must not count on it for a cancel or a timeout.
    SpotParameters parameters{std::type_index(typeid(WebSpacesService)), url};
    if (report == RequestReport::Error) parameters.emplace_back(std::string(failure));
    SpotService::Invoke(std::string(SpotOf(report)), parameters);
    if (report == RequestReport::Error) {
        Analytics::SendCustomEvent("ContentLoadError",
                                   EventParams{{"error", EventValue(std::string(failure))}});
    }
}

}  // namespace

WebSpacesService::WebSpacesService(WebServiceConfig config,
                                   std::shared_ptr<NetworkReachabilityService> reachability)
    : _config(std::move(config)), _reachability(std::move(reachability)) {}

std::optional<std::string> WebSpacesService::GetPath(std::string_view name) const {
    const std::string& host = _config.HostEndpoint;
    // An empty endpoint skips this test and goes on to ObjectAddress, which decides that case.
    if (!host.empty() && !platform::IsAcceptedAddress(host)) return std::nullopt;
    return ObjectAddress(host, name);
}

std::string WebSpacesService::GetContentPath(std::string_view name) {
    return std::string(ContentFolder) + std::string(name);
}

engine::AsyncSemaphore& WebSpacesService::DownloadSlot() {
    // The state is a template over this namespace's own WebSpacesService, which is what keeps it
    // apart from that of the class of the same name in hm.
    return State::Get().slot;
}

void WebSpacesService::SetStallTimeout(std::chrono::milliseconds stall) {
    State::Get().stall = stall;
}

engine::CancellationToken WebSpacesService::QuitToken() {
    return MainThreadHelper::DisposeToken();
}

DownloadProfile WebSpacesService::Profile() const {
    // Read at each call, so a changed stall time counts from the next download on; when none is
    // set, 30 s becomes 30000 ms.
    return {.stallTimeout = State::Get().stall.value_or(TimeoutConnection),
            .testReachability = false,
            .retryCount = _config.RetryCount,
            .logFailures = false,
            .slot = &DownloadSlot,
            .report = &Report};
}

engine::Task<LoadedBytes> WebSpacesService::Load(
    std::string url, ProgressCallback progressChanged,
    engine::CancellationToken cancellationToken) const {
    return download_core::Load(Profile(), std::move(url), std::move(progressChanged),
                               std::move(cancellationToken));
}

engine::Task<LoadedBytes> WebSpacesService::DownloadBytes(std::string name,
                                                          ProgressCallback progressChanged,
                                                          engine::CancellationToken token) {
    std::optional<std::string> url = download_core::Accepted(GetPath(name), name);
    if (!url) co_return LoadedBytes{LoadResult::ContentIssue, {}};
    // The quit token replaces an empty token and is not joined to a real one: a caller's own token
    // is then the only one passed on.
    if (!token.CanBeCanceled()) token = QuitToken();
    co_return co_await download_core::DownloadBytes(Profile(), std::move(*url),
                                                    std::move(progressChanged), token);
}

engine::Task<LoadResult> WebSpacesService::TransferBundle(
    std::string name, std::filesystem::path filePath, ProgressCallback onWriteObjectProgressEvent,
    engine::CancellationToken cancellationToken) {
    std::optional<std::string> url = download_core::Accepted(GetPath(name), name);
    if (!url) co_return LoadResult::ContentIssue;
    // The joined source lives in this coroutine's frame, so the transfer is awaited here and not
    // handed back as a task: the source must last until it ends.
    engine::CancellationSource joined =
        engine::CancellationSource::Linked(cancellationToken, QuitToken());
    co_return co_await download_core::Transfer(Profile(), std::move(*url), std::move(filePath),
                                               std::move(onWriteObjectProgressEvent),
                                               joined.Token());
}

}  // namespace hm::SimpleDownloader
