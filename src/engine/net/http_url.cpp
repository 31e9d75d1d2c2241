/*
 * Lets libcurl parse an address once, then judges the parts read back from that same handle. Parse
 * stops at the first check that fails; on success the handle, the loopback flag and the log text
 * all come from one parse, so they agree. IsLoopbackHost decides by spelling and number alone and
 * looks no name up.
 */
#include "engine/net/http_url.h"

#include <algorithm>
#include <cctype>
#include <cstring>

#include <arpa/inet.h>
#include <fmt/format.h>

namespace engine {
namespace {

std::string Lower(std::string_view text) {
    std::string lower(text);
    std::ranges::transform(lower, lower.begin(),
                           [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

// A part the address lacks reads as an empty string, which Parse relies on for a missing port. The
// text is copied first because libcurl allocated the value and curl_free releases it.
std::string Part(CURLU* handle, CURLUPart part) {
    char* value = nullptr;
    if (curl_url_get(handle, part, &value, 0) != CURLUE_OK || value == nullptr) return {};
    std::string text(value);
    curl_free(value);
    return text;
}

}  // namespace

bool IsLoopbackHost(std::string_view host) {
    std::string lower = Lower(host);
    if (lower == "localhost") return true;
    // "[::1]" loses its brackets here, since inet_pton accepts only the bare "::1".
    if (lower.size() > 2 && lower.front() == '[' && lower.back() == ']') {
        in6_addr address{};
        std::string inner = lower.substr(1, lower.size() - 2);
        return inet_pton(AF_INET6, inner.c_str(), &address) == 1 &&
               std::memcmp(&address, &in6addr_loopback, sizeof address) == 0;
    }
    in_addr address{};
    if (inet_pton(AF_INET, lower.c_str(), &address) != 1) return false;
    return (ntohl(address.s_addr) >> 24) == 127;
}

Result<HttpUrl> HttpUrl::Parse(std::string_view text) {
    // libcurl takes a C string and would stop at the NUL, parsing less than the caller passed.
    if (text.find('\0') != std::string_view::npos) return Error{"the address holds a NUL byte"};
    HttpUrl url;
    url._handle.reset(curl_url());
    if (!url._handle) return Error{"out of memory"};
    std::string terminated(text);
    if (CURLUcode code = curl_url_set(url.Handle(), CURLUPART_URL, terminated.c_str(), 0);
        code != CURLUE_OK) {
        return Error{fmt::format("not a usable address: {}", curl_url_strerror(code))};
    }
    std::string scheme = Lower(Part(url.Handle(), CURLUPART_SCHEME));
    if (scheme != "http" && scheme != "https") return Error{"only http and https are spoken"};
    std::string host = Part(url.Handle(), CURLUPART_HOST);
    if (host.empty()) return Error{"the address names no host"};
    url._loopback = IsLoopbackHost(host);
    if (scheme == "http" && !url._loopback) {
        return Error{"plain http is allowed to this machine only"};
    }
    std::string port = Part(url.Handle(), CURLUPART_PORT);
    url._forLog = fmt::format("{}://{}{}{}{}", scheme, host, port.empty() ? "" : ":", port,
                              Part(url.Handle(), CURLUPART_PATH));
    return url;
}

}  // namespace engine
