#pragma once

// Records in both of the game's forms, from the one declaration of their fields
// (record_fields.h):
// - the binary record file: one CBOR map {"type": TypeName, "fields": {name: value, ...}},
//   every field written, so that a record reads back exactly as it was stored;
// - JSON content: an object of the fields by name, written indented and without the fields that
//   equal a fresh record's, dates as text.
// Reading fills a fresh record: missing fields keep its values, unknown fields are ignored (or
// refused under strict names), and a wrong type name or a wrong value is an error naming the
// field. Members may be bool, numbers, enums (as their number), std::string, std::optional,
// std::vector, std::map or std::unordered_map (keys of text or numbers become object members,
// other keys a list of [key, value] pairs), std::pair and std::tuple (as lists), nested records,
// durations (as counts) and time points of the system clock or of local time.

#include <string>
#include <string_view>

#include "engine/base/result.h"
#include "engine/io/bytes.h"
#include "engine/io/record_codec.h"
#include "engine/io/record_fields.h"
#include "engine/io/structured_reader.h"

namespace engine {

// How ToJson writes: indented and without fresh values, as content files are kept.
struct JsonStyle {
    int indent = 2;  // Negative for one line.
    bool omitDefaults = true;
};

// How FromJson reads.
struct JsonRules {
    bool strictNames = false;  // An unknown member is an error, as points files require.
    ReadLimits limits = {};
};

namespace detail {
Result<Bytes> EncodeNamed(std::string_view typeName, Json fields);
Result<const Json*> FieldsOfNamed(const Json& root, std::string_view typeName);
Result<std::string> DumpJson(const Json& value, int indent);
}  // namespace detail

template <NamedRecord T>
Result<Bytes> EncodeRecord(const T& record) {
    detail::WriteContext context{.form = detail::Form::Cbor};
    detail::Json fields;
    if (!detail::WriteFields(record, fields, context)) return Error{context.error};
    return detail::EncodeNamed(T::TypeName, std::move(fields));
}

template <NamedRecord T>
Result<T> DecodeRecord(ByteView bytes, ReadLimits limits = {}) {
    auto root = ReadCbor(bytes, limits);
    if (!root) return Error{root.ErrorText()};
    auto fields = detail::FieldsOfNamed(*root, T::TypeName);
    if (!fields) return Error{fields.ErrorText()};
    T record{};
    detail::ReadContext context{.form = detail::Form::Cbor};
    if (!detail::ReadFields(**fields, record, context)) return Error{context.error};
    return record;
}

template <Record T>
Result<nlohmann::json> ToJsonValue(const T& record, bool omitDefaults = true) {
    detail::WriteContext context{.form = detail::Form::Json, .omitDefaults = omitDefaults};
    detail::Json value;
    if (!detail::WriteFields(record, value, context)) return Error{context.error};
    return value;
}

template <Record T>
Result<std::string> ToJson(const T& record, JsonStyle style = {}) {
    auto value = ToJsonValue(record, style.omitDefaults);
    if (!value) return Error{value.ErrorText()};
    return detail::DumpJson(*value, style.indent);
}

// For JSON that was read already, such as one member of a larger document.
template <Record T>
Result<T> FromJsonValue(const nlohmann::json& value, JsonRules rules = {}) {
    T record{};
    detail::ReadContext context{.form = detail::Form::Json, .strictNames = rules.strictNames};
    if (!detail::ReadFields(value, record, context)) return Error{context.error};
    return record;
}

template <Record T>
Result<T> FromJson(std::string_view text, JsonRules rules = {}) {
    auto value = ReadJson(text, rules.limits);
    if (!value) return Error{value.ErrorText()};
    return FromJsonValue<T>(*value, rules);
}

}  // namespace engine
