#pragma once

// What the HTTP client's tests share: waiting for answers that arrive on the worker thread.

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <vector>

#include <gtest/gtest.h>

#include "engine/net/http_client.h"

namespace engine {

// Collects the answers handed to its callback, on whatever thread they arrive.
class Answers {
public:
    HttpDoneCallback Callback() {
        return [this](HttpResponse response) {
            std::lock_guard lock(_mutex);
            _responses.push_back(std::move(response));
            _arrived.notify_all();
        };
    }

    // The first answer; a test failure and an empty answer when none comes in time.
    HttpResponse Wait(std::chrono::milliseconds limit = std::chrono::seconds(20)) {
        std::unique_lock lock(_mutex);
        if (!_arrived.wait_for(lock, limit, [&] { return !_responses.empty(); })) {
            ADD_FAILURE() << "no answer arrived";
            return {};
        }
        return _responses.front();
    }

    std::vector<HttpResponse> All() {
        std::lock_guard lock(_mutex);
        return _responses;
    }

private:
    std::mutex _mutex;
    std::condition_variable _arrived;
    std::vector<HttpResponse> _responses;
};

inline HttpResponse Fetch(HttpClient& client, HttpRequest request) {
    Answers answers;
    HttpTransfer transfer = client.Start(std::move(request), {}, answers.Callback());
    return answers.Wait();
}

}  // namespace engine
