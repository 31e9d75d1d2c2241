#include "content/download/content_names.h"

#include <fmt/format.h>

namespace hm {
namespace {

bool IsUnreserved(unsigned char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.' || c == '_' || c == '~';
}

}  // namespace

bool IsSafeObjectKey(std::string_view key) {
    if (key.empty() || key.size() > 1024 || key.front() == '/') return false;
    for (unsigned char c : key) {
        if (c < 0x20 || c == 0x7f || c == '\\' || c == ':') return false;
    }
    if (key.find("//") != std::string_view::npos) return false;
    std::size_t start = 0;
    while (start <= key.size()) {
        std::size_t end = key.find('/', start);
        if (end == std::string_view::npos) end = key.size();
        std::string_view step = key.substr(start, end - start);
        if (step == "." || step == "..") return false;
        start = end + 1;
    }
    return true;
}

bool IsSafeFileName(std::string_view name) {
    return name.size() <= 255 && name.find('/') == std::string_view::npos && IsSafeObjectKey(name);
}

std::optional<std::string> ObjectAddress(const std::string& host, std::string_view key) {
    if (host.empty() || !IsSafeObjectKey(key)) return std::nullopt;
    std::string url = host;
    if (url.back() != '/') url += '/';
    for (unsigned char c : key) {
        if (IsUnreserved(c) || c == '/') {
            url += static_cast<char>(c);
        } else {
            url += fmt::format("%{:02X}", c);
        }
    }
    return url;
}

}  // namespace hm
