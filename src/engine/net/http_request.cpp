/*
 * Gives each failure its fixed name for log lines and finds response headers by name.
 */
#include "engine/net/http_request.h"

#include <algorithm>
#include <cctype>

namespace engine {

std::string_view FailureName(HttpFailure failure) {
    switch (failure) {
        case HttpFailure::None:
            return "None";
        case HttpFailure::Canceled:
            return "Canceled";
        case HttpFailure::TimedOut:
            return "TimedOut";
        case HttpFailure::ConnectionFailed:
            return "ConnectionFailed";
        case HttpFailure::NameNotResolved:
            return "NameNotResolved";
        case HttpFailure::TransferBroken:
            return "TransferBroken";
        case HttpFailure::TlsFailed:
            return "TlsFailed";
        case HttpFailure::ProtocolError:
            return "ProtocolError";
        case HttpFailure::TooLarge:
            return "TooLarge";
        case HttpFailure::Refused:
            return "Refused";
    }
    // Reached only by a value that matches no enumerator.
    return "?";
}

std::optional<std::string_view> HttpResponse::Header(std::string_view name) const {
    auto same = [](std::string_view a, std::string_view b) {
        // Unsigned, because tolower is undefined for negative char values; equal also rejects
        // names of different length.
        return std::ranges::equal(a, b, [](unsigned char x, unsigned char y) {
            return std::tolower(x) == std::tolower(y);
        });
    };
    for (const HttpHeader& header : headers) {
        // The view points into this response's headers, so it must not outlive them. A header with
        // an empty value yields an empty view, not nullopt.
        if (same(header.name, name)) return std::string_view(header.value);
    }
    return std::nullopt;
}

}  // namespace engine
