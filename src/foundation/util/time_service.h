#pragma once

#include <array>
#include <chrono>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include <date/date.h>
#include <nlohmann/json.hpp>

#include "engine/base/result.h"

namespace hm {

// Microseconds reach back to the year 1, which the earliest date of stored values needs.
using DateTime = date::sys_time<std::chrono::microseconds>;

// Dates as seconds from a fixed day, 24 February 2022 at midnight, as some stored values and
// content files count them.
struct TimeService {
    static constexpr date::sys_seconds TimeStartingPoint =
        date::sys_days{date::year{2022} / date::February / 24};

    static double ConvertDateTimeToDouble(DateTime time);
    static DateTime ConvertDoubleToDateTime(double seconds);
    static std::chrono::duration<double> TimeSpanFromStartingPoint(DateTime time);
};

// A date kept both as text ("2022/2/24 3:05 PM") and as whole seconds from the starting day.
struct TimeConverter {
    std::string date;
    double time = 0;

    // Text that does not read as a date counts as the earliest date.
    void FromStringToDouble();
    void FromDoubleToString();
    void GetUtcNow();

    static std::string Format(DateTime time);
    static std::optional<DateTime> Parse(std::string_view text);
};

// Dates in JSON as whole seconds from the starting day.
struct DateTimeJsonConverter {
    static nlohmann::json Write(DateTime time);
    // A token that is not an integer reads as now.
    static DateTime Read(const nlohmann::json& token);
};

// Dates in JSON as text in any of several forms. The forms are those of strftime; the names in
// an error are the ones content writers know them by.
class CustomDateTimeConverter {
public:
    struct Form {
        std::string_view read;   // strftime form
        std::string_view shown;  // the name in an error message
    };
    static const std::array<Form, 11>& DefaultInputFormats();
    static constexpr Form DefaultOutputFormat{"%Y-%m-%d %H:%M:%S", "yyyy-MM-dd HH:mm:ss"};

    // A form left none keeps the default.
    explicit CustomDateTimeConverter(std::optional<std::span<const Form>> inputFormats = {},
                                     std::optional<Form> outputFormat = {},
                                     bool evaluateEmptyStringAsNull = true);

    // None for a missing or empty text when the target may be none; otherwise the date, or an
    // error naming every accepted form.
    engine::Result<std::optional<DateTime>> Read(const std::optional<std::string>& text,
                                                 bool targetIsOptional) const;
    nlohmann::json Write(DateTime time) const;

private:
    std::span<const Form> _inputFormats;
    Form _outputFormat;
    bool _evaluateEmptyStringAsNull;
};

// Dates in JSON as "yyyy-MM-dd HH:mm:ss", or a form given at construction.
class DateFormatConverter {
public:
    explicit DateFormatConverter(std::string format = "%Y-%m-%d %H:%M:%S")
        : _format(std::move(format)) {}
    nlohmann::json Write(DateTime time) const;
    std::optional<DateTime> Read(const nlohmann::json& token) const;

private:
    std::string _format;
};

}  // namespace hm
