/*
 * Holds the parts of record reading and writing that do not depend on the record's type, so the
 * templates can share them. Most checks answer true, or leave a message in the context through
 * Fail and return its result, which lets callers write "return Fail(...)". Dates pass through
 * FormatDate and ParseDate, whose patterns come from context.dates. EncodeNamed and FieldsOfNamed
 * are a pair: one wraps the fields with the type name, the other checks that name and unwraps
 * them.
 */
#include "engine/io/record.h"

#include <algorithm>
#include <sstream>

#include <fmt/format.h>

#include "engine/io/utf8.h"

namespace engine::detail {

// Words for error messages, as in "expected a date as text, found an integer". Both integer types
// share one wording, since the parser picks between them by sign.
std::string_view KindName(const Json& value) {
    switch (value.type()) {
        case Json::value_t::null:
            return "null";
        case Json::value_t::boolean:
            return "true or false";
        case Json::value_t::number_integer:
        case Json::value_t::number_unsigned:
            return "an integer";
        case Json::value_t::number_float:
            return "a number";
        case Json::value_t::string:
            return "text";
        case Json::value_t::array:
            return "a list";
        case Json::value_t::object:
            return "an object";
        case Json::value_t::binary:
            return "bytes";
        case Json::value_t::discarded:
            break;
    }
    return "nothing";
}

bool ExpectedButFound(ReadContext& context, std::string_view expected, const Json& value) {
    return Fail(context, fmt::format("expected {}, found {}", expected, KindName(value)));
}

bool CheckText(const std::string& text, WriteContext& context) {
    if (IsValidUtf8(text)) return true;
    // Stored, it would make the whole record unreadable.
    return Fail(context, "text is not valid UTF-8");
}

namespace {
constexpr date::sys_seconds kFirstDate = date::sys_days{date::year{1} / date::January / 1};
// The last second of the last day: 23 * 3600 + 59 * 60 + 59 = 86399. Both bounds are themselves
// allowed.
constexpr date::sys_seconds kLastDate =
    date::sys_days{date::year{9999} / date::December / 31} + std::chrono::seconds{86399};
constexpr std::string_view kOutOfRange = "the date is outside the years 1 to 9999";
}  // namespace

bool CheckDateRange(date::sys_seconds seconds, ReadContext& context) {
    return (seconds >= kFirstDate && seconds <= kLastDate) || Fail(context, kOutOfRange);
}

bool FormatDate(date::sys_seconds seconds, Json& out, WriteContext& context) {
    if (seconds < kFirstDate || seconds > kLastDate) return Fail(context, kOutOfRange);
    std::string format(context.dates->write);
    // date::format reports a pattern it cannot apply by throwing; here that becomes an ordinary
    // error in the context.
    try {
        out = date::format(format, seconds);
    } catch (const std::exception& error) {
        return Fail(context, fmt::format("cannot write a date as '{}': {}", format, error.what()));
    }
    return true;
}

// Tries the formats in order, and the first that fits the whole text wins, so their order matters
// when a text fits several. `seconds` is left untouched on failure.
bool ParseDate(const Json& value, date::sys_seconds& seconds, ReadContext& context) {
    if (!value.is_string()) return ExpectedButFound(context, "a date as text", value);
    const auto& text = value.get_ref<const std::string&>();
    std::span<const std::string_view> formats = context.dates->read;
    std::string_view only[] = {context.dates->write};
    // With no reading formats listed, the writing format is the one accepted.
    if (formats.empty()) formats = only;
    for (std::string_view format : formats) {
        // A fresh stream for each format, since a failed attempt leaves its position and error
        // flags behind.
        std::istringstream in(text);
        date::sys_seconds parsed;
        in >> date::parse(std::string(format), parsed);
        // The whole text must be used up: "2024-01-02x" fails under "%Y-%m-%d". fail() has to be
        // asked first, because peek() on a stream already at its end sets the fail flag itself.
        if (!in.fail() && in.peek() == std::char_traits<char>::eof()) {
            seconds = parsed;
            return true;
        }
    }
    std::string names;
    for (std::string_view format : formats)
        names += fmt::format("{}'{}'", names.empty() ? "" : ", ", format);
    return Fail(context, fmt::format("the date '{}' matches none of {}", text, names));
}

Result<Bytes> EncodeNamed(std::string_view typeName, Json fields) {
    Json root = Json::object();
    root["type"] = typeName;
    root["fields"] = std::move(fields);
    return Json::to_cbor(root);
}

// The pointer returned leads into `root`, so `root` must outlive its use. The kind of the fields
// value is not checked here.
Result<const Json*> FieldsOfNamed(const Json& root, std::string_view typeName) {
    if (!root.is_object()) return Error{"Not a record: the file holds no map"};
    auto type = root.find("type");
    auto fields = root.find("fields");
    if (type == root.end() || !type->is_string() || fields == root.end()) {
        return Error{"Not a record: the type name or the fields are missing"};
    }
    const auto& found = type->get_ref<const std::string&>();
    if (found != typeName) {
        // The name read goes into log lines: only a plain one is quoted.
        bool plain = found.size() <= 64 && std::all_of(found.begin(), found.end(),
                                                       [](char c) { return c > 0x20 && c < 0x7F; });
        return Error{fmt::format("The file holds a {}, not a {}",
                                 plain ? found : std::string("record of another type"), typeName)};
    }
    return &*fields;
}

// A negative indent gives a single line, while zero still breaks lines but does not indent them.
Result<std::string> DumpJson(const Json& value, int indent) {
    // Strings were checked on the way in, so the strict handler cannot throw.
    return value.dump(indent);
}

}  // namespace engine::detail
