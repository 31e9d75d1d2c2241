/*
 * Moves all of a client's transfers forward on one worker thread through a shared libcurl multi
 * handle. Other threads only append to a mutex-guarded queue and wake the worker. Each pass of its
 * loop takes over that queue, lets libcurl move data, delivers what has finished and then drops
 * what was cancelled or has stalled. The pending count rises on enqueueing and falls after a
 * transfer's last callback has had its turn. Once the stop flag is seen, the loop ends and
 * whatever is left fails as cancelled.
 */
#include "engine/net/http_client_core.h"

#include <algorithm>
#include <chrono>
#include <mutex>
#include <new>

#include <fmt/format.h>

#include "engine/log/log.h"
#include "engine/net/curl_transfer.h"

namespace engine {
namespace {

// Even with nothing to watch the worker looks round now and then; every real event wakes it.
constexpr int IdleWaitMilliseconds = 1000;

// Set for the length of Run, so OnWorker needs no lock and does not read _worker, which Create may
// still be assigning when the new thread starts.
thread_local const HttpClientCore* currentCore = nullptr;

// A failed start is logged and not tried again: the lambda returns normally, so call_once counts
// it as done.
void InitialiseCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] {
        if (CURLcode code = curl_global_init(CURL_GLOBAL_DEFAULT); code != CURLE_OK) {
            Log::Error("[Http] libcurl did not start: {}", curl_easy_strerror(code));
        }
    });
}

}  // namespace

HttpClientCore::HttpClientCore() {
    InitialiseCurlOnce();
    _multi = curl_multi_init();
    if (_multi == nullptr) throw std::bad_alloc();
}

HttpClientCore::~HttpClientCore() {
    curl_multi_cleanup(_multi);
}

std::shared_ptr<HttpClientCore> HttpClientCore::Create() {
    std::shared_ptr<HttpClientCore> core(new HttpClientCore());
    // The worker keeps the core alive until it has left its loop, even if the client's owner
    // lets go from inside a callback.
    core->_worker = std::thread([core] { core->Run(); });
    return core;
}

bool HttpClientCore::OnWorker() const {
    return currentCore == this;
}

void HttpClientCore::Enqueue(std::unique_ptr<CurlTransfer> transfer) {
    // Counted before the worker can see the transfer; otherwise a quick end could take the count
    // to -1, or Pending could read 0 with work queued.
    _pending.fetch_add(1);
    {
        std::lock_guard lock(_mutex);
        _incoming.push_back(std::move(transfer));
    }
    Wake();
}

void HttpClientCore::Wake() {
    curl_multi_wakeup(_multi);
}

void HttpClientCore::Stop() {
    {
        std::lock_guard lock(_mutex);
        _stopping = true;
    }
    Wake();
    // A thread cannot join itself, and destroying a std::thread that is still joinable would
    // terminate the program, hence the detach.
    if (OnWorker()) {
        Log::Error("[Http] The client was destroyed by one of its own callbacks");
        _worker.detach();
    } else if (_worker.joinable()) {
        _worker.join();
    }
}

void HttpClientCore::Run() {
    currentCore = this;
    for (;;) {
        std::vector<std::unique_ptr<CurlTransfer>> incoming;
        {
            std::lock_guard lock(_mutex);
            if (_stopping) break;
            incoming.swap(_incoming);
        }
        // Runs without the lock, because a refused request calls back from here and that callback
        // may enqueue again.
        for (auto& transfer : incoming) Begin(std::move(transfer));
        int running = 0;
        curl_multi_perform(_multi, &running);
        // Finished transfers go first, so one that completed in this pass is not failed as stalled
        // by Sweep.
        CollectFinished();
        Sweep();
        curl_multi_poll(_multi, nullptr, 0, WaitMilliseconds(), nullptr);
    }
    Shutdown();
    currentCore = nullptr;
}

void HttpClientCore::Begin(std::unique_ptr<CurlTransfer> transfer) {
    if (transfer->Canceled()) return Ended();
    if (Status prepared = transfer->Prepare(); !prepared) {
        transfer->Fail(HttpFailure::Refused, prepared.ErrorText());
        return Ended();
    }
    if (CURLMcode code = curl_multi_add_handle(_multi, transfer->Easy()); code != CURLM_OK) {
        transfer->Fail(HttpFailure::ConnectionFailed, curl_multi_strerror(code));
        return Ended();
    }
    _active.push_back(std::move(transfer));
}

void HttpClientCore::CollectFinished() {
    int queued = 0;
    while (CURLMsg* message = curl_multi_info_read(_multi, &queued)) {
        if (message->msg != CURLMSG_DONE) continue;
        // The message does not survive the removal of its handle.
        CURL* easy = message->easy_handle;
        CURLcode code = message->data.result;
        auto found = std::ranges::find(_active, easy, &CurlTransfer::Easy);
        if (found == _active.end()) continue;
        std::unique_ptr<CurlTransfer> transfer = std::move(*found);
        _active.erase(found);
        // Must come before the transfer is destroyed, since its destructor cleans up the easy
        // handle.
        curl_multi_remove_handle(_multi, easy);
        transfer->Finish(code);
        Ended();
    }
}

void HttpClientCore::Sweep() {
    auto now = std::chrono::steady_clock::now();
    for (std::size_t i = 0; i < _active.size();) {
        CurlTransfer& transfer = *_active[i];
        auto deadline = transfer.StallDeadline();
        bool stalled = deadline && now >= *deadline;
        if (!transfer.Canceled() && !stalled) {
            ++i;
            continue;
        }
        // The next transfer slides into index i, so i stays put: erasing 1 of 0, 1, 2 leaves the
        // old 2 to be looked at next.
        std::unique_ptr<CurlTransfer> ended = std::move(_active[i]);
        _active.erase(_active.begin() + static_cast<std::ptrdiff_t>(i));
        curl_multi_remove_handle(_multi, ended->Easy());
        if (stalled && !ended->Canceled()) {
            ended->Fail(HttpFailure::TimedOut, "no data moved for too long");
        }
        Ended();
    }
}

int HttpClientCore::WaitMilliseconds() const {
    auto now = std::chrono::steady_clock::now();
    auto wait = std::chrono::milliseconds(IdleWaitMilliseconds);
    for (const auto& transfer : _active) {
        if (auto deadline = transfer->StallDeadline()) {
            // Rounded up, so the worker does not wake a moment early and spin.
            auto left = std::chrono::ceil<std::chrono::milliseconds>(*deadline - now);
            // The earliest deadline wins: 250.3 ms left gives 251, a later one at 600 keeps 251,
            // and one already past gives 0, so the poll returns at once.
            wait = std::clamp(left, std::chrono::milliseconds(0), wait);
        }
    }
    return static_cast<int>(wait.count());
}

void HttpClientCore::Shutdown() {
    std::vector<std::unique_ptr<CurlTransfer>> ending = std::move(_active);
    _active.clear();
    for (auto& transfer : ending) curl_multi_remove_handle(_multi, transfer->Easy());
    // A callback may start new transfers while it hears of the end; they end too.
    for (;;) {
        {
            std::lock_guard lock(_mutex);
            std::ranges::move(_incoming, std::back_inserter(ending));
            _incoming.clear();
        }
        if (ending.empty()) return;
        std::vector<std::unique_ptr<CurlTransfer>> batch = std::move(ending);
        ending.clear();
        for (auto& transfer : batch) {
            // Transfers from the queue were never prepared and have no easy handle, which Fail
            // allows for.
            transfer->Fail(HttpFailure::Canceled, "the client was shut down");
            Ended();
        }
    }
}

}  // namespace engine
