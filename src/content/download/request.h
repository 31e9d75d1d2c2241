#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <string_view>

#include "content/download/download_core.h"
#include "content/download/load_result.h"
#include "engine/async/cancellation.h"
#include "engine/async/event.h"
#include "engine/async/task.h"
#include "engine/net/http_request.h"

namespace hm {

// One GET of a content object into memory, with progress and cancellation. A request that
// receives nothing for the stall time is abandoned: a slow but steady download is never cut.
// Unless told otherwise, nothing is sent while the platform reports the internet unreachable.
// How a downloader wants its requests made.
struct RequestOptions {
    bool testReachability = true;
    bool logFailures = true;
    // Told of a request's troubles; may be empty.
    std::function<void(RequestReport, const std::string& url, std::string_view failure)> report;
};

class Request {
public:
    using Options = RequestOptions;

    Request(std::string url, std::chrono::milliseconds stallTimeout, Options options = {});

    const std::string& Url() const { return _url; }
    // From 0 to 1, on the main thread; only when the answer tells its length.
    engine::Event<float> ProgressChanged;

    engine::Task<LoadedBytes> Execute(engine::CancellationToken token);

    // How an HTTP answer counts for content: an error status or a broken answer means the
    // server is unavailable (worth asking again), a lost or stalled connection does not.
    static LoadResult ResultOf(const engine::HttpResponse& response);

private:
    std::string _url;
    std::chrono::milliseconds _stallTimeout;
    Options _options;
    engine::CancellationToken _token;
};

}  // namespace hm
