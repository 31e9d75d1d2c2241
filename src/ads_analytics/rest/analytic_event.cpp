#include "ads_analytics/rest/analytic_event.h"

#include <cstdlib>

#include <date/date.h>
#include <fmt/format.h>

#include "ads_analytics/analytics/analytics.h"

namespace hm {

AnalyticParameterDTO AnalyticParameterDTO::From(const std::string& name, const EventValue& value) {
    if (std::holds_alternative<std::monostate>(value)) return {name, std::string("null")};
    if (const auto* text = std::get_if<std::string>(&value)) return {name, *text};
    if (const auto* number = std::get_if<std::int32_t>(&value)) return {name, *number};
    if (const auto* real = std::get_if<float>(&value)) return {name, *real};
    return {name, EventValueText(value).value_or("null")};
}

std::string LocalDateTime::ToText() const {
    std::string text = date::format("%Y-%m-%dT%H:%M:%S", date::floor<std::chrono::seconds>(local));
    long minutes = utcOffset.count();
    char sign = minutes < 0 ? '-' : '+';
    minutes = std::labs(minutes);
    return text + fmt::format("{}{:02}:{:02}", sign, minutes / 60, minutes % 60);
}

}  // namespace hm
