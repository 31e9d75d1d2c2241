#pragma once

// The system's opener for links: web pages and "mailto:" addresses only, handed to the system
// directly and never through a shell, so that no address can run anything.

#include <memory>
#include <string>
#include <string_view>

namespace hm::platform {

class IUrlOpener {
public:
    virtual ~IUrlOpener() = default;
    // Answers whether the system took the address.
    virtual bool Open(const std::string& url) = 0;
};

class UrlOpener {
public:
    // Refuses (logged) what is not a web or mail address, and anything when no opener is set.
    static bool Open(const std::string& url);
    static void Set(std::shared_ptr<IUrlOpener> opener);
    // "http://", "https://" or "mailto:", then no spaces or control characters.
    static bool IsWebOrMail(std::string_view url);
};

}  // namespace hm::platform
