#pragma once

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "content/download/load_result.h"
#include "engine/async/cancellation.h"
#include "engine/async/semaphore.h"
#include "engine/async/task.h"
#include "engine/io/record.h"
#include "engine/net/http_request.h"
#include "engine/runtime/runtime.h"

namespace hm {

// What a request saw go wrong, for a downloader that tells others about it.
enum class RequestReport {
    CancelInProgress,  // a piece arrived after the cancellation
    CancelToken,       // the cancellation ended the wait
    EndTimeOut,        // nothing arrived for the stall time
    Cancel,            // the transfer itself ended as cancelled
    Error,             // the answer was an error; the failure's name comes with it
};

// The one download core behind every content downloader of the game. Downloaders differ only
// in these values: how long a request may receive nothing, whether the device's reachability
// is asked first, how many attempts a call makes, whether failures are logged, which download
// slot they queue on, and who hears of a request's troubles.
struct DownloadProfile {
    std::chrono::milliseconds stallTimeout{7000};
    bool testReachability = true;
    int retryCount = 3;
    bool logFailures = true;
    // One download at a time per slot.
    engine::AsyncSemaphore& (*slot)() = nullptr;
    std::function<void(RequestReport, const std::string& url, std::string_view failure)> report;
};

namespace download_core {

using ProgressCallback = std::function<void(float)>;

// Below this on the cache volume a file transfer is not started.
inline constexpr std::uint64_t RequiredFreeSpace = 104'857'600;

// A downloader's own download slot and, where a test shortened it, its stall time. It lives in
// the running application, so a game started again starts with a free slot; `Owner` keeps one
// downloader's apart from another's.
template <typename Owner>
struct DownloaderState {
    engine::AsyncSemaphore slot{1};
    std::optional<std::chrono::milliseconds> stall;  // the downloader's own when none

    static DownloaderState& Get() { return engine::Runtime::Get().State<DownloaderState>(); }
};

// The text after "status" or the failure's name, as logs and reports name a failed answer.
std::string FailureName(const engine::HttpResponse& response);

// `address`, the downloader's address of the content name `name`; a name it refused (none) is
// logged, since the call then ends as faulty content without a request.
std::optional<std::string> Accepted(std::optional<std::string> address, std::string_view name);

// Whether an attempt that ended so is worth another: the server was away or the content faulty.
inline bool Retried(LoadResult result) {
    return result == LoadResult::ServerUnavailable || result == LoadResult::ContentIssue;
}
// A configured count below one still makes the one attempt a call is for.
inline int Attempts(const DownloadProfile& profile) {
    return std::max(1, profile.retryCount);
}

// One download of an absolute address inside the profile's slot.
engine::Task<LoadedBytes> Load(DownloadProfile profile, std::string url,
                               ProgressCallback progressChanged,
                               engine::CancellationToken cancellationToken);
// Up to the profile's attempts while the server is unavailable or the content faulty.
engine::Task<LoadedBytes> DownloadBytes(DownloadProfile profile, std::string url,
                                        ProgressCallback progressChanged,
                                        engine::CancellationToken cancellationToken);
// The object written whole to `filePath`, or no file there at all, with the same attempts.
engine::Task<LoadResult> Transfer(DownloadProfile profile, std::string url,
                                  std::filesystem::path filePath, ProgressCallback progress,
                                  engine::CancellationToken cancellationToken);
// One stored record at an absolute address, with the same attempts; a record that does not
// decode is faulty content. ConnectionLost once the token is cancelled.
template <engine::NamedRecord T>
engine::Task<std::pair<LoadResult, std::optional<T>>> DownloadRecord(
    DownloadProfile profile, std::string url, engine::CancellationToken cancellationToken) {
    LoadedBytes loaded;
    for (int attempt = 0; attempt < Attempts(profile); ++attempt) {
        if (cancellationToken.IsCancellationRequested()) {
            co_return std::pair{LoadResult::ConnectionLost, std::optional<T>{}};
        }
        loaded = co_await Load(profile, url, {}, cancellationToken);
        if (loaded.result == LoadResult::Success) {
            auto record = engine::DecodeRecord<T>(*loaded.bytes);
            if (record) {
                co_return std::pair{LoadResult::Success, std::optional<T>{std::move(*record)}};
            }
            loaded.result = LoadResult::ContentIssue;
        }
        if (!Retried(loaded.result)) break;
    }
    co_return std::pair{loaded.result, std::optional<T>{}};
}

}  // namespace download_core
}  // namespace hm
