/*
 * Reads the text of a remote value as a number or a switch. Surrounding white space is dropped
 * first, and what then does not fit as a whole gives an error rather than a partial or default
 * value.
 */
#include <algorithm>
#include <cctype>
#include <charconv>

#include "platform/remote_config_service.h"

namespace hm::platform {
namespace {

std::string_view Trimmed(std::string_view text) {
    // Takes an unsigned char because std::isspace is undefined for negative values, which bytes
    // above 127 can be in a plain char.
    auto space = [](unsigned char c) { return std::isspace(c) != 0; };
    while (!text.empty() && space(text.front())) text.remove_prefix(1);
    while (!text.empty() && space(text.back())) text.remove_suffix(1);
    return text;
}

template <typename T>
engine::Result<T> Number(const std::optional<std::string>& value, const char* kind) {
    if (!value) return engine::Error{"no value"};
    std::string_view text = Trimmed(*value);
    // std::from_chars accepts no leading plus, so " +42 " is cut to "42" here.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    T number{};
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The parse must reach the end of the text: "4.5" read as a whole number stops at the point
    // and is refused, as is a number too large for T.
    if (text.empty() || error != std::errc{} || end != text.data() + text.size()) {
        return engine::Error{std::string("the value is no ") + kind};
    }
    return number;
}

}  // namespace

engine::Result<std::int64_t> RemoteValue::AsInt64() const {
    return Number<std::int64_t>(_text, "whole number");
}

engine::Result<double> RemoteValue::AsDouble() const {
    return Number<double>(_text, "number");
}

engine::Result<bool> RemoteValue::AsBool() const {
    if (!_text) return engine::Error{"no value"};
    // A copy, since the lower-casing below writes in place: " TRUE " becomes "true".
    std::string text(Trimmed(*_text));
    std::ranges::transform(text, text.begin(),
                           [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (text == "true" || text == "1") return true;
    if (text == "false" || text == "0") return false;
    return engine::Error{"the value is no switch"};
}

}  // namespace hm::platform
