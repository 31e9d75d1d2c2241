#pragma once

// CurlTransfer is one request inside the HTTP client's worker: the libcurl easy handle, what has
// arrived so far, and the caller's callbacks. Everything here runs on the worker thread.

#include <chrono>
#include <memory>
#include <optional>

#include <curl/curl.h>

#include "engine/base/result.h"
#include "engine/net/http_client.h"
#include "engine/net/http_url.h"

namespace engine {

HttpFailure FailureOfCurlCode(CURLcode code);

class CurlTransfer {
public:
    CurlTransfer(HttpRequest request, std::shared_ptr<HttpTransferState> state);
    ~CurlTransfer();
    CurlTransfer(const CurlTransfer&) = delete;
    CurlTransfer& operator=(const CurlTransfer&) = delete;

    // Checks the request and sets up the easy handle. An error means the request breaks a rule
    // and nothing may be sent.
    Status Prepare();

    CURL* Easy() const { return _easy; }
    bool Canceled() const;
    // When the stall rule abandons the transfer unless a byte moves before then.
    std::optional<std::chrono::steady_clock::time_point> StallDeadline() const;

    // Ends the transfer with libcurl's verdict, or with a failure found outside libcurl. Either
    // delivers the answer unless the transfer was cancelled.
    void Finish(CURLcode code);
    void Fail(HttpFailure failure, std::string errorText);

private:
    void Deliver();
    void ReportProgress();
    void NoteActivity() { _lastActivity = std::chrono::steady_clock::now(); }
    Status AddHeaders();
    template <typename T>
    void Option(CURLoption option, T value) {
        CURLcode code = curl_easy_setopt(_easy, option, value);
        if (_optionError == CURLE_OK) _optionError = code;
    }

    static size_t OnBody(char* data, size_t size, size_t count, void* self);
    static size_t OnHeader(char* data, size_t size, size_t count, void* self);
    static int OnTransferInfo(void* self, curl_off_t, curl_off_t, curl_off_t, curl_off_t uploaded);

    HttpRequest _request;
    std::shared_ptr<HttpTransferState> _state;
    std::optional<HttpUrl> _url;
    CURL* _easy = nullptr;
    curl_slist* _headerList = nullptr;
    char _errorBuffer[CURL_ERROR_SIZE] = {};
    HttpResponse _response;
    std::size_t _headerBytes = 0;
    bool _tooLarge = false;
    curl_off_t _uploaded = 0;
    CURLcode _optionError = CURLE_OK;
    std::chrono::steady_clock::time_point _lastActivity;
};

}  // namespace engine
