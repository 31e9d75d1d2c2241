#include "engine/net/curl_transfer.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string_view>

#include <fmt/format.h>

#include "engine/log/log.h"
#include "engine/net/http_client_core.h"

namespace engine {
namespace {

// Headers count against their own budget: a server that never ends them must not fill memory.
constexpr std::size_t MaxHeaderBytes = 1024 * 1024;

std::string_view MethodName(HttpMethod method) {
    return method == HttpMethod::Post ? "POST" : "GET";
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n";
    std::size_t first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

// A name or value that could end the header line would let outside text add headers of its own.
bool ValidHeader(const HttpHeader& header) {
    auto breaksLine = [](char c) { return c == '\r' || c == '\n' || c == '\0'; };
    auto breaksName = [&](char c) { return breaksLine(c) || c == ':' || c == ' ' || c == '\t'; };
    return !header.name.empty() && std::ranges::none_of(header.name, breaksName) &&
           std::ranges::none_of(header.value, breaksLine);
}

}  // namespace

HttpFailure FailureOfCurlCode(CURLcode code) {
    switch (code) {
        case CURLE_OK:
            return HttpFailure::None;
        case CURLE_OPERATION_TIMEDOUT:
            return HttpFailure::TimedOut;
        case CURLE_ABORTED_BY_CALLBACK:
            return HttpFailure::Canceled;
        case CURLE_FILESIZE_EXCEEDED:
            return HttpFailure::TooLarge;
        case CURLE_URL_MALFORMAT:
            return HttpFailure::Refused;
        case CURLE_PEER_FAILED_VERIFICATION:
        case CURLE_SSL_CONNECT_ERROR:
        case CURLE_SSL_CERTPROBLEM:
        case CURLE_SSL_CIPHER:
        case CURLE_SSL_CACERT_BADFILE:
        case CURLE_SSL_ISSUER_ERROR:
        case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
        case CURLE_SSL_INVALIDCERTSTATUS:
        case CURLE_SSL_CRL_BADFILE:
        case CURLE_SSL_ENGINE_NOTFOUND:
        case CURLE_SSL_ENGINE_SETFAILED:
        case CURLE_SSL_ENGINE_INITFAILED:
        case CURLE_USE_SSL_FAILED:
            return HttpFailure::TlsFailed;
        // The scheme was checked before sending, so this is an answer without a status line.
        case CURLE_UNSUPPORTED_PROTOCOL:
        case CURLE_WEIRD_SERVER_REPLY:
        case CURLE_HTTP2:
        case CURLE_HTTP2_STREAM:
        case CURLE_HTTP3:
        case CURLE_BAD_CONTENT_ENCODING:
        case CURLE_HTTP_RETURNED_ERROR:
            return HttpFailure::ProtocolError;
        case CURLE_COULDNT_RESOLVE_HOST:
        case CURLE_COULDNT_RESOLVE_PROXY:
            return HttpFailure::NameNotResolved;
        case CURLE_SEND_ERROR:
        case CURLE_RECV_ERROR:
            return HttpFailure::TransferBroken;
        default:
            // Refused connections, a body cut short, a server that closed without answering:
            // the network let the transfer down.
            return HttpFailure::ConnectionFailed;
    }
}

CurlTransfer::CurlTransfer(HttpRequest request, std::shared_ptr<HttpTransferState> state)
    : _request(std::move(request)), _state(std::move(state)) {}

CurlTransfer::~CurlTransfer() {
    {
        // The handle may live on; what its callbacks hold must not.
        std::lock_guard hold(_state->callbackMutex);
        _state->onProgress = nullptr;
        _state->onDone = nullptr;
    }
    if (_easy != nullptr) curl_easy_cleanup(_easy);
    curl_slist_free_all(_headerList);
}

bool CurlTransfer::Canceled() const {
    return _state->canceled.load();
}

Status CurlTransfer::AddHeaders() {
    for (const HttpHeader& header : _request.headers) {
        if (!ValidHeader(header)) {
            // The value may be a secret, so only the name is told.
            return Error{fmt::format("the header \"{}\" is malformed", Trim(header.name))};
        }
        // curl drops "Name:" with nothing after it; "Name;" is how an empty header is sent.
        std::string line = header.value.empty() ? header.name + ";"
                                                : fmt::format("{}: {}", header.name, header.value);
        curl_slist* list = curl_slist_append(_headerList, line.c_str());
        if (list == nullptr) return Error{"out of memory"};
        _headerList = list;
    }
    // Without this curl waits for a "100 Continue" before sending a large body.
    if (curl_slist* list = curl_slist_append(_headerList, "Expect:")) _headerList = list;
    return Success();
}

Status CurlTransfer::Prepare() {
    Result<HttpUrl> url = HttpUrl::Parse(_request.url);
    if (!url) return Error{url.ErrorText()};
    _url.emplace(std::move(url).Value());
    if (Status headers = AddHeaders(); !headers) return headers;

    _easy = curl_easy_init();
    if (_easy == nullptr) return Error{"out of memory"};
    Option(CURLOPT_PRIVATE, this);
    Option(CURLOPT_CURLU, _url->Handle());
    Option(CURLOPT_PROTOCOLS_STR, "http,https");
    // Redirects come back to the caller: following one could lead from https to plain http or
    // carry the request's Authorization header to another host.
    Option(CURLOPT_FOLLOWLOCATION, 0L);
    Option(CURLOPT_REDIR_PROTOCOLS_STR, "https");
    Option(CURLOPT_SSL_VERIFYPEER, 1L);
    Option(CURLOPT_SSL_VERIFYHOST, 2L);
    Option(CURLOPT_SSLVERSION, static_cast<long>(CURL_SSLVERSION_TLSv1_2));
    if (_request.caFile) Option(CURLOPT_CAINFO, _request.caFile->c_str());
    // A proxy from the environment must not see what stays on this machine.
    if (_url->IsLoopback()) Option(CURLOPT_PROXY, "");
    Option(CURLOPT_NOSIGNAL, 1L);
    Option(CURLOPT_ERRORBUFFER, _errorBuffer);
    Option(CURLOPT_HTTPHEADER, _headerList);
    Option(CURLOPT_WRITEFUNCTION, &CurlTransfer::OnBody);
    Option(CURLOPT_WRITEDATA, this);
    Option(CURLOPT_HEADERFUNCTION, &CurlTransfer::OnHeader);
    Option(CURLOPT_HEADERDATA, this);
    Option(CURLOPT_XFERINFOFUNCTION, &CurlTransfer::OnTransferInfo);
    Option(CURLOPT_XFERINFODATA, this);
    Option(CURLOPT_NOPROGRESS, 0L);
    Option(CURLOPT_MAXFILESIZE_LARGE,
           static_cast<curl_off_t>(std::min<std::uint64_t>(
               _request.maxBodyBytes, std::numeric_limits<curl_off_t>::max())));
    if (_request.totalTimeout) {
        // To curl 0 would mean no limit at all.
        long limit = std::max<long>(1, static_cast<long>(_request.totalTimeout->count()));
        Option(CURLOPT_TIMEOUT_MS, limit);
    }
    if (!_request.reuseConnection) {
        Option(CURLOPT_FRESH_CONNECT, 1L);
        Option(CURLOPT_FORBID_REUSE, 1L);
    }
    if (_request.method == HttpMethod::Post) {
        Option(CURLOPT_POST, 1L);
        Option(CURLOPT_POSTFIELDS, _request.body.data());
        Option(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(_request.body.size()));
    }
    // An option this libcurl does not know could be one of the safety rules above.
    if (_optionError != CURLE_OK) {
        return Error{
            fmt::format("libcurl refused an option: {}", curl_easy_strerror(_optionError))};
    }
    NoteActivity();
    return Success();
}

std::optional<std::chrono::steady_clock::time_point> CurlTransfer::StallDeadline() const {
    if (!_request.stallTimeout) return std::nullopt;
    return _lastActivity + *_request.stallTimeout;
}

void CurlTransfer::Finish(CURLcode code) {
    HttpFailure failure = _tooLarge ? HttpFailure::TooLarge : FailureOfCurlCode(code);
    if (failure == HttpFailure::None) {
        long status = 0;
        curl_easy_getinfo(_easy, CURLINFO_RESPONSE_CODE, &status);
        _response.status = static_cast<int>(status);
        Deliver();
        return;
    }
    std::string text = _tooLarge                 ? std::string("the answer is larger than allowed")
                       : _errorBuffer[0] != '\0' ? std::string(_errorBuffer)
                                                 : std::string(curl_easy_strerror(code));
    Fail(failure, std::move(text));
}

void CurlTransfer::Fail(HttpFailure failure, std::string errorText) {
    if (_easy != nullptr) {
        long status = 0;
        curl_easy_getinfo(_easy, CURLINFO_RESPONSE_CODE, &status);
        _response.status = static_cast<int>(status);
    }
    // A partial body is no answer, and a caller must not mistake it for one.
    _response.body.clear();
    _response.failure = failure;
    _response.errorText = std::move(errorText);
    // Info only: being offline is ordinary for a game, and callers log what it means to them.
    if (failure != HttpFailure::Canceled && !Canceled()) {
        std::string_view where = _url ? std::string_view(_url->ForLog()) : "a refused address";
        Log::Info("[Http] {} {}: {} ({})", MethodName(_request.method), where, FailureName(failure),
                  _response.errorText);
    }
    Deliver();
}

void CurlTransfer::Deliver() {
    std::lock_guard hold(_state->callbackMutex);
    if (Canceled() || !_state->onDone) return;
    HttpDoneCallback onDone = std::move(_state->onDone);
    _state->onProgress = nullptr;
    onDone(std::move(_response));
}

void CurlTransfer::ReportProgress() {
    curl_off_t length = -1;
    curl_easy_getinfo(_easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
    HttpProgress progress{.received = _response.body.size()};
    if (length >= 0) progress.total = static_cast<std::uint64_t>(length);
    std::lock_guard hold(_state->callbackMutex);
    if (!Canceled() && _state->onProgress) _state->onProgress(progress);
}

size_t CurlTransfer::OnBody(char* data, size_t size, size_t count, void* self) {
    auto& transfer = *static_cast<CurlTransfer*>(self);
    size_t bytes = size * count;
    // Answering fewer bytes than given makes curl end the transfer.
    if (transfer.Canceled()) return 0;
    if (bytes > transfer._request.maxBodyBytes - transfer._response.body.size()) {
        transfer._tooLarge = true;
        return 0;
    }
    transfer._response.body.insert(transfer._response.body.end(), data, data + bytes);
    transfer.NoteActivity();
    transfer.ReportProgress();
    return transfer.Canceled() ? 0 : bytes;
}

size_t CurlTransfer::OnHeader(char* data, size_t size, size_t count, void* self) {
    auto& transfer = *static_cast<CurlTransfer*>(self);
    size_t bytes = size * count;
    transfer._headerBytes += bytes;
    if (transfer._headerBytes > MaxHeaderBytes) {
        transfer._tooLarge = true;
        return 0;
    }
    transfer.NoteActivity();
    std::string_view line(data, bytes);
    if (line.starts_with("HTTP/")) {
        // A new status line: the headers of an interim answer (100 Continue) do not count.
        transfer._response.headers.clear();
    } else if (std::size_t colon = line.find(':'); colon != std::string_view::npos) {
        transfer._response.headers.push_back(
            {std::string(Trim(line.substr(0, colon))), std::string(Trim(line.substr(colon + 1)))});
    }
    return bytes;
}

int CurlTransfer::OnTransferInfo(void* self, curl_off_t, curl_off_t, curl_off_t,
                                 curl_off_t uploaded) {
    auto& transfer = *static_cast<CurlTransfer*>(self);
    if (uploaded != transfer._uploaded) {
        transfer._uploaded = uploaded;
        transfer.NoteActivity();
    }
    return transfer.Canceled() ? 1 : 0;
}

}  // namespace engine
