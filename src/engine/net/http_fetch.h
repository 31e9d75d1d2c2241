#pragma once

// Awaitable HTTP for game code: the transfer runs on the client's thread, and the awaiting task
// resumes on the main thread with the response. Progress reaches the callback on the main thread
// too. Destroying the awaiting task, or cancelling its token, cancels the transfer.

#include <functional>

#include "engine/async/completion.h"
#include "engine/async/scheduler.h"
#include "engine/net/http_client.h"

namespace engine {

// The application's HTTP client (one per running application).
HttpClient& Http();

Task<HttpResponse> Fetch(HttpRequest request,
                         std::function<void(const HttpProgress&)> onProgress = {},
                         CancellationToken token = {});

}  // namespace engine
