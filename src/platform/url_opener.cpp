/*
 * Passes web and mail addresses on to the opener held in the runtime's state, after checking
 * prefix and characters; until Set has stored one, Open logs a warning and answers false.
 */
#include "platform/url_opener.h"

#include <algorithm>
#include <cctype>

#include "engine/log/log.h"
#include "engine/runtime/runtime.h"

namespace hm::platform {

namespace {
struct OpenerState {
    std::shared_ptr<IUrlOpener> opener;
};
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) == b;
           });
}
}  // namespace

bool UrlOpener::IsWebOrMail(std::string_view url) {
    bool known = StartsWithNoCase(url, "https://") || StartsWithNoCase(url, "http://") ||
                 StartsWithNoCase(url, "mailto:");
    return known && std::none_of(url.begin(), url.end(), [](char c) {
               // Where char is signed, a UTF-8 byte such as 0xC3 would be negative and count as a
               // control character.
               auto byte = static_cast<unsigned char>(c);
               return byte <= 0x20 || byte == 0x7F;
           });
}

bool UrlOpener::Open(const std::string& url) {
    if (!IsWebOrMail(url)) {
        engine::Log::Warning("[Links] Refused an address that is not a web or mail address");
        return false;
    }
    auto& opener = engine::Runtime::Get().State<OpenerState>().opener;
    if (!opener) {
        engine::Log::Warning("[Links] No opener for links on this platform");
        return false;
    }
    return opener->Open(url);
}

void UrlOpener::Set(std::shared_ptr<IUrlOpener> opener) {
    engine::Runtime::Get().State<OpenerState>().opener = std::move(opener);
}

}  // namespace hm::platform
