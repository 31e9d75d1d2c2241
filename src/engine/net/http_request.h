#pragma once

// The values that cross the HTTP client: what to send, how a transfer went, and how far it got.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class HttpMethod { Get, Post };

struct HttpHeader {
    std::string name;
    std::string value;

    bool operator==(const HttpHeader&) const = default;
};

// One request. Only http and https are spoken, and plain http only to this machine; redirects are
// handed back to the caller rather than followed.
struct HttpRequest {
    HttpMethod method = HttpMethod::Get;
    std::string url;
    std::vector<HttpHeader> headers;
    // Sent with POST; ignored for GET.
    std::string body;
    // The whole transfer, from the first connection attempt to the last byte.
    std::optional<std::chrono::milliseconds> totalTimeout;
    // Abandons a transfer that neither sends nor receives a byte for this long, connecting
    // included, however long it has been running.
    std::optional<std::chrono::milliseconds> stallTimeout;
    // A larger body ends the transfer with TooLarge before it is all in memory.
    std::size_t maxBodyBytes = 128 * 1024 * 1024;
    // Certificates to trust in place of the system's store.
    std::optional<std::filesystem::path> caFile;
    // Off for probes that must open a new connection each time and leave none open.
    bool reuseConnection = true;
};

// Why a transfer has no complete answer. An HTTP error status is not a failure here: the status
// is kept and the caller decides what it means.
enum class HttpFailure {
    None,
    Canceled,
    TimedOut,          // stalled or over its total time
    ConnectionFailed,  // refused, or closed before the answer was complete
    NameNotResolved,   // the host's (or the proxy's) name did not resolve
    TransferBroken,    // sending the request or receiving the answer broke off with an error
    TlsFailed,         // the handshake failed or the certificate was not trusted for that host
    ProtocolError,     // the server did not speak HTTP properly
    TooLarge,          // the body was longer than the request allowed
    Refused,           // the request broke a rule and nothing was sent
};

std::string_view FailureName(HttpFailure failure);

struct HttpResponse {
    // 0 when no status line arrived.
    int status = 0;
    std::vector<HttpHeader> headers;
    std::vector<std::uint8_t> body;
    HttpFailure failure = HttpFailure::None;
    std::string errorText;

    // The value of the first header of that name, compared without case.
    std::optional<std::string_view> Header(std::string_view name) const;
    std::string_view BodyText() const {
        return {reinterpret_cast<const char*>(body.data()), body.size()};
    }
    // The transfer finished and the server answered with a 2xx status.
    bool Succeeded() const { return failure == HttpFailure::None && status >= 200 && status < 300; }
};

struct HttpProgress {
    std::uint64_t received = 0;
    // From the answer's length, when it gave one.
    std::optional<std::uint64_t> total;
};

}  // namespace engine
