/*
 * Percent-encodes text through libcurl and joins the escaped pairs into a query.
 */
#include "engine/net/url_query.h"

#include <climits>

#include <curl/curl.h>

namespace engine {

std::string UrlEscape(std::string_view text) {
    // Given length 0, curl_easy_escape would call strlen, but an empty view need not point at
    // terminated text.
    if (text.empty()) return {};
    if (text.size() > static_cast<std::size_t>(INT_MAX)) return {};
    char* escaped = curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size()));
    if (escaped == nullptr) return {};
    std::string result(escaped);
    curl_free(escaped);
    return result;
}

std::string QueryString(const std::vector<std::pair<std::string, std::string>>& parameters) {
    std::string query;
    for (const auto& [name, value] : parameters) {
        // {a, 1} and {b, "x y"} give "a=1&b=x%20y".
        if (!query.empty()) query += '&';
        query += UrlEscape(name);
        query += '=';
        query += UrlEscape(value);
    }
    return query;
}

}  // namespace engine
