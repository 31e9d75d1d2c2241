/*
 * Converts dates between text, JSON and seconds counted from TimeStartingPoint, with earlier dates
 * as negative counts. The text readers share ParseExactly, which accepts a text only if the form
 * uses it up. CustomDateTimeConverter builds on that by trying its forms in order until one fits.
 * Written second counts drop their fraction, so a round trip is exact only to the second.
 */
#include "foundation/util/time_service.h"

#include <cmath>
#include <sstream>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/runtime/runtime.h"

namespace hm {
namespace {

std::optional<DateTime> ParseExactly(std::string_view text, std::string_view form) {
    std::istringstream in{std::string(text)};
    date::sys_seconds value{};
    in >> date::parse(std::string(form), value);
    // Text left over is a failure: "2022/02/24 10:00:00" fits "%Y/%m/%d" up to the space and is
    // refused, which leaves it to the form that has a time. The fail bit is tested before peek,
    // since peek sets it itself on a stream already at its end.
    if (in.fail() || in.peek() != std::char_traits<char>::eof()) return std::nullopt;
    return DateTime(value);
}

}  // namespace

double TimeService::ConvertDateTimeToDouble(DateTime time) {
    return TimeSpanFromStartingPoint(time).count();
}

DateTime TimeService::ConvertDoubleToDateTime(double seconds) {
    return DateTime(TimeStartingPoint) +
           std::chrono::duration_cast<DateTime::duration>(std::chrono::duration<double>(seconds));
}

std::chrono::duration<double> TimeService::TimeSpanFromStartingPoint(DateTime time) {
    return time - DateTime(TimeStartingPoint);
}

std::string TimeConverter::Format(DateTime time) {
    auto seconds = date::floor<std::chrono::seconds>(time);
    // Rounding down, not toward zero, keeps the time of day from going negative for dates before
    // 1970.
    auto day = date::floor<date::days>(seconds);
    date::year_month_day ymd{day};
    date::hh_mm_ss clock{seconds - day};
    int hour = static_cast<int>(clock.hours().count());
    // Hours 0 and 12 both show as 12: 00:05 becomes "12:05 AM" and 15:05 becomes "3:05 PM".
    int twelve = hour % 12 == 0 ? 12 : hour % 12;
    return fmt::format("{}/{}/{} {}:{:02} {}", static_cast<int>(ymd.year()),
                       static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()), twelve,
                       clock.minutes().count(), hour < 12 ? "AM" : "PM");
}

std::optional<DateTime> TimeConverter::Parse(std::string_view text) {
    return ParseExactly(text, "%Y/%m/%d %I:%M %p");
}

void TimeConverter::FromStringToDouble() {
    // Unreadable text gives a large negative `time`, while `date` keeps the text as it was.
    DateTime parsed = Parse(date).value_or(DateTime(date::sys_days{date::year{1} / 1 / 1}));
    time = std::trunc(TimeService::ConvertDateTimeToDouble(parsed));
}

void TimeConverter::FromDoubleToString() {
    date = Format(TimeService::ConvertDoubleToDateTime(time));
}

void TimeConverter::GetUtcNow() {
    DateTime now = date::floor<std::chrono::microseconds>(engine::Runtime::Get().UtcNow());
    // The text has no seconds but `time` does: at 15:05:42 on the starting day `time` is 54342,
    // and reading the text back would give 54300.
    date = Format(now);
    time = std::trunc(TimeService::ConvertDateTimeToDouble(now));
}

nlohmann::json DateTimeJsonConverter::Write(DateTime time) {
    return static_cast<std::int64_t>(std::trunc(TimeService::ConvertDateTimeToDouble(time)));
}

DateTime DateTimeJsonConverter::Read(const nlohmann::json& token) {
    if (token.is_number_integer()) {
        return DateTime(TimeService::TimeStartingPoint) +
               std::chrono::seconds(token.get<std::int64_t>());
    }
    return date::floor<std::chrono::microseconds>(engine::Runtime::Get().UtcNow());
}

const std::array<CustomDateTimeConverter::Form, 11>&
CustomDateTimeConverter::DefaultInputFormats() {
    // The order decides ambiguous dates, as the first form that fits wins. "2022/03/04 10:00:00"
    // is 4 March; the day-before-month form gets its turn only for a text such as "2022/25/02
    // 10:00:00", where 25 cannot be a month.
    static const std::array<Form, 11> forms = {{
        {"%Y%m%d", "yyyyMMdd"},
        {"%Y/%m/%d", "yyyy/MM/dd"},
        {"%d/%m/%Y", "dd/MM/yyyy"},
        {"%d-%m-%Y", "dd-MM-yyyy"},
        {"%Y%m%d%H%M%S", "yyyyMMddHHmmss"},
        {"%Y/%m/%d %H:%M:%S", "yyyy/MM/dd HH:mm:ss"},
        {"%d/%m/%Y %H:%M:%S", "dd/MM/yyyy HH:mm:ss"},
        {"%d-%m-%Y %H:%M:%S", "dd-MM-yyyy HH:mm:ss"},
        {"%Y-%m-%d %H:%M:%S", "yyyy-MM-dd HH:mm:ss"},
        {"%Y/%d/%m %H:%M:%S", "yyyy/dd/MM HH:mm:ss"},
        {"%m/%d/%Y %H:%M:%S", "MM/dd/yyyy HH:mm:ss"},
    }};
    return forms;
}

// The converter keeps only a view of the forms, so an array passed in must outlive it; the default
// array is static.
CustomDateTimeConverter::CustomDateTimeConverter(std::optional<std::span<const Form>> inputFormats,
                                                 std::optional<Form> outputFormat,
                                                 bool evaluateEmptyStringAsNull)
    : _inputFormats(inputFormats.value_or(std::span<const Form>(DefaultInputFormats()))),
      _outputFormat(outputFormat.value_or(DefaultOutputFormat)),
      _evaluateEmptyStringAsNull(evaluateEmptyStringAsNull) {}

engine::Result<std::optional<DateTime>> CustomDateTimeConverter::Read(
    const std::optional<std::string>& text, bool targetIsOptional) const {
    bool empty = !text || text->empty();
    // Missing text gives none whatever the flag says; the flag matters only for text that is
    // present but empty. If the target may not be none, an empty value goes on to the forms, fits
    // none of them and ends as the error below.
    if (empty && targetIsOptional && (!text || _evaluateEmptyStringAsNull)) {
        return std::optional<DateTime>();
    }
    std::string value = text.value_or("");
    for (const Form& form : _inputFormats) {
        if (auto parsed = ParseExactly(value, form.read)) return parsed;
    }
    std::string names;
    for (const Form& form : _inputFormats) {
        if (!names.empty()) names += ",";
        names += form.shown;
    }
    return engine::Error{fmt::format(
        "ERROR: Input value '{}' is not parseable using the following supported formats: {}", value,
        names)};
}

nlohmann::json CustomDateTimeConverter::Write(DateTime time) const {
    // Without the rounding, %S would print a fraction of microseconds, which ParseExactly would
    // refuse when reading the text back.
    return date::format(std::string(_outputFormat.read), date::floor<std::chrono::seconds>(time));
}

nlohmann::json DateFormatConverter::Write(DateTime time) const {
    return date::format(_format, date::floor<std::chrono::seconds>(time));
}

std::optional<DateTime> DateFormatConverter::Read(const nlohmann::json& token) const {
    if (!token.is_string()) return std::nullopt;
    return ParseExactly(token.get<std::string>(), _format);
}

}  // namespace hm
