#pragma once

// A transfer as a value that can be awaited: it starts when the value is made, and a task that
// awaits it resumes on the main thread once the transfer has ended, with its response. Destroying
// the value stops the transfer. Fetch is the usual way to await a request; this one suits code
// that starts a request first and awaits it later, or awaits it from more than one task.

#include <memory>

#include "engine/async/completion.h"
#include "engine/net/http_client.h"

namespace engine {

class WebRequestAwaiter {
public:
    // Starts `request` on the application's HTTP client. Main thread.
    explicit WebRequestAwaiter(HttpRequest request);
    WebRequestAwaiter(WebRequestAwaiter&&) noexcept = default;
    WebRequestAwaiter& operator=(WebRequestAwaiter&&) noexcept = default;
    ~WebRequestAwaiter();

    // The transfer has reported its end on the main thread.
    bool IsDone() const;
    Completion<HttpResponse>::Awaiter operator co_await() const;

private:
    struct State;
    std::shared_ptr<State> _state;
    HttpTransfer _transfer;
};

}  // namespace engine
