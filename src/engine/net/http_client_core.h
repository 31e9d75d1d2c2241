#pragma once

// HttpClientCore is the worker behind HttpClient: one thread driving a libcurl multi handle. It
// is shared with the transfer handles (weakly), so a handle that outlives its client stays safe.

#include <atomic>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include <curl/curl.h>

#include "engine/net/http_client.h"

namespace engine {

class CurlTransfer;
class HttpClientCore;

// What a transfer handle and the worker share.
struct HttpTransferState {
    std::atomic<bool> canceled = false;
    // Held by the worker while it runs one of the transfer's callbacks, so Cancel() can wait.
    std::mutex callbackMutex;
    // Guarded by callbackMutex. Cancel() lets go of them, so nothing the owner handed in
    // outlives the cancel.
    HttpProgressCallback onProgress;
    HttpDoneCallback onDone;
    std::weak_ptr<HttpClientCore> core;
};

class HttpClientCore {
public:
    // Starts the worker thread.
    static std::shared_ptr<HttpClientCore> Create();
    ~HttpClientCore();

    void Enqueue(std::unique_ptr<CurlTransfer> transfer);
    // Makes the worker look at its queue and its flags now. Any thread.
    void Wake();
    // Ends every transfer and the worker; joins it unless called on it.
    void Stop();
    bool OnWorker() const;
    // Transfers queued or running whose callbacks have not all run yet. Any thread.
    int Pending() const { return _pending.load(); }

private:
    HttpClientCore();
    void Run();
    void Begin(std::unique_ptr<CurlTransfer> transfer);
    void CollectFinished();
    void Sweep();
    int WaitMilliseconds() const;
    void Shutdown();
    void Ended() { _pending.fetch_sub(1); }

    CURLM* _multi = nullptr;
    std::atomic<int> _pending = 0;
    std::thread _worker;

    std::mutex _mutex;
    std::vector<std::unique_ptr<CurlTransfer>> _incoming;
    bool _stopping = false;

    // Worker only.
    std::vector<std::unique_ptr<CurlTransfer>> _active;
};

}  // namespace engine
