#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "content/download/load_result.h"
#include "engine/async/cancellation.h"
#include "engine/async/semaphore.h"
#include "engine/async/task.h"
#include "engine/net/http_request.h"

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

// The text after "status" or the failure's name, as logs and reports name a failed answer.
std::string FailureName(const engine::HttpResponse& response);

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

}  // namespace download_core
}  // namespace hm
