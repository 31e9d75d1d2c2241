#pragma once

// HttpUrl is an address the HTTP client is willing to use, parsed once by libcurl's own parser so
// that the host that is checked is the host that is connected to.

#include <memory>
#include <string>
#include <string_view>

#include <curl/curl.h>

#include "engine/base/result.h"

namespace engine {

// True for localhost and the loopback addresses 127.0.0.0/8 and ::1 (bracketed as in a URL).
bool IsLoopbackHost(std::string_view host);

class HttpUrl {
public:
    // Refuses anything but an absolute http or https address, and plain http to other machines,
    // since that would carry the player's data in the clear.
    static Result<HttpUrl> Parse(std::string_view text);

    // For CURLOPT_CURLU; stays owned by this object.
    CURLU* Handle() const { return _handle.get(); }
    bool IsLoopback() const { return _loopback; }
    // Scheme, host, port and path: queries and user names may hold secrets, so logs get this.
    const std::string& ForLog() const { return _forLog; }

private:
    struct Free {
        void operator()(CURLU* handle) const { curl_url_cleanup(handle); }
    };

    std::unique_ptr<CURLU, Free> _handle;
    bool _loopback = false;
    std::string _forLog;
};

}  // namespace engine
