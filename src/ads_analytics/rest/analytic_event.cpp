/*
 * Converts event values and dates to the forms used in a batch. Dates are written with their
 * offset from UTC and read back by fixed character positions, so ToText and Read must change
 * together.
 */
#include "ads_analytics/rest/analytic_event.h"

#include <charconv>
#include <cstdlib>
#include <sstream>

#include <date/date.h>
#include <fmt/format.h>

#include "ads_analytics/analytics/analytics.h"

namespace hm {

AnalyticParameterDTO AnalyticParameterDTO::From(const std::string& name, const EventValue& value) {
    if (std::holds_alternative<std::monostate>(value)) return {name, std::string("null")};
    if (const auto* text = std::get_if<std::string>(&value)) return {name, *text};
    if (const auto* number = std::get_if<std::int32_t>(&value)) return {name, *number};
    if (const auto* real = std::get_if<float>(&value)) return {name, *real};
    // 64-bit integers, doubles and booleans end up here, as the DTO has no field for them.
    return {name, EventValueText(value).value_or("null")};
}

std::string LocalDateTime::ToText() const {
    // Rounded down to whole seconds first, because %S would otherwise print the fraction too.
    std::string text = date::format("%Y-%m-%dT%H:%M:%S", date::floor<std::chrono::seconds>(local));
    long minutes = utcOffset.count();
    char sign = minutes < 0 ? '-' : '+';
    // The sign is split off before dividing: -210 minutes gives '-', 210 / 60 = 3 and 210 % 60 =
    // 30, so "-03:30". Dividing the negative value would put a second sign on the minutes.
    minutes = std::labs(minutes);
    return text + fmt::format("{}{:02}:{:02}", sign, minutes / 60, minutes % 60);
}

std::optional<LocalDateTime> EventDataTimeConverter::Read(std::string_view text) {
    // 2024-05-01T13:45:10+03:00: nineteen characters of date and time, then the offset.
    if (text.size() != 25 || text[10] != 'T' || (text[19] != '+' && text[19] != '-') ||
        text[22] != ':')
        return std::nullopt;
    std::istringstream in{std::string(text.substr(0, 19))};
    date::sys_seconds local;
    in >> date::parse("%Y-%m-%dT%H:%M:%S", local);
    // The stream must be used up as well, or a date followed by stray characters would pass.
    if (in.fail() || in.peek() != std::char_traits<char>::eof()) return std::nullopt;
    auto number = [&](std::size_t at) -> std::optional<int> {
        int value = 0;
        auto [end, error] = std::from_chars(text.data() + at, text.data() + at + 2, value);
        // Both characters must be consumed, so "3x" is refused although it begins with a number.
        if (error != std::errc() || end != text.data() + at + 2) return std::nullopt;
        return value;
    };
    auto hours = number(20), minutes = number(23);
    if (!hours || !minutes || *minutes > 59) return std::nullopt;
    std::chrono::minutes offset{*hours * 60 + *minutes};
    // The sign applies to hours and minutes together: "-03:30" gives 210, then -210.
    return LocalDateTime{.local = local, .utcOffset = text[19] == '-' ? -offset : offset};
}

}  // namespace hm
