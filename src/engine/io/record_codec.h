/*
 * Write and Read pick a branch at compile time from the member's type and call themselves for
 * whatever sits inside an optional, map, tuple or vector; records go through WriteFields and
 * ReadFields, which walk the record's Fields tuple. One context travels by reference through the
 * whole descent, holding the form, the date format in force, the path so far and the error text.
 * On reading, the first false result passes straight up through the enclosing loops and folds, so
 * context.error keeps the path of the place where it arose.
 */
#pragma once

// The conversions between field values and nlohmann values that record.h is built on. Every
// supported member type has one Write and one Read overload here; reading never throws and
// names the field path of the first fault.

#include <charconv>
#include <chrono>
#include <cmath>
#include <concepts>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include <date/date.h>
#include <nlohmann/json.hpp>

#include "engine/io/record_fields.h"

namespace engine::detail {

using Json = nlohmann::json;

// In the templates below the form decides how a time point is stored and whether a number that is
// not finite may be written. Everything else takes the same shape in both forms.
enum class Form { Cbor, Json };

struct WriteContext {
    Form form;
    // When set, WriteFields leaves out a field whose written value equals that of a
    // default-constructed record.
    bool omitDefaults = false;
    // Not owned. WriteFields and ReadFields point it at the current field's format and put the
    // outer one back afterwards, so a record nested in a list does not change the format for what
    // follows it.
    const DateFormat* dates = &CommonDates;
    std::string path;
    std::string error;
};

struct ReadContext {
    Form form;
    // When set, a name in the document that the record does not declare is a fault; otherwise such
    // names are ignored. It applies to nested records too, since they share the context.
    bool strictNames = false;
    const DateFormat* dates = &CommonDates;
    std::string path;
    std::string error;
};

// Appends one step to the path for the duration of a scope.
class PathStep {
public:
    template <typename Context>
    PathStep(Context& context, std::string_view step)
        : _path(context.path), _length(context.path.size()) {
        // A step that opens with a bracket joins without a dot: "levels", then "[2]", then "name"
        // gives "levels[2].name".
        if (!_path.empty() && step.front() != '[') _path += '.';
        _path += step;
    }
    // The destructor cuts the shared path back to a remembered length, so a copy would cut it a
    // second time, at the wrong moment.
    PathStep(const PathStep&) = delete;
    PathStep& operator=(const PathStep&) = delete;
    // Truncating undoes this step only if every later step is already gone, which holds as long as
    // steps are locals of nested scopes.
    ~PathStep() { _path.resize(_length); }

private:
    std::string& _path;
    size_t _length;
};

// Returns false so that a caller can report and leave in one statement. The path is copied into
// the error here, so this must run while the PathStep of the faulty value is still alive.
template <typename Context>
bool Fail(Context& context, std::string_view what) {
    context.error =
        context.path.empty() ? std::string(what) : context.path + ": " + std::string(what);
    return false;
}

std::string_view KindName(const Json& value);
bool ExpectedButFound(ReadContext& context, std::string_view expected, const Json& value);
bool CheckText(const std::string& text, WriteContext& context);
// JSON dates are whole seconds; the binary form keeps the time point's own precision.
bool FormatDate(date::sys_seconds seconds, Json& out, WriteContext& context);
bool ParseDate(const Json& value, date::sys_seconds& seconds, ReadContext& context);
// Dates are kept within the years 1 to 9999, the years the text form holds: a binary record
// with a date beyond them is damaged, and would be written as text that nothing reads back.
bool CheckDateRange(date::sys_seconds seconds, ReadContext& context);

template <typename T>
struct IsOptional : std::false_type {};
template <typename T>
struct IsOptional<std::optional<T>> : std::true_type {};

// Matches only maps with the default comparator, hash and allocator, because the type is compared
// with the plain std::map or std::unordered_map of its key and value.
template <typename T>
concept MapLike =
    requires {
        typename T::key_type;
        typename T::mapped_type;
    } && (std::same_as<T, std::map<typename T::key_type, typename T::mapped_type>> ||
          std::same_as<T, std::unordered_map<typename T::key_type, typename T::mapped_type>>);

template <typename T>
concept TextKey = std::same_as<T, std::string>;
// Numbers and enums can serve as object member names once turned into decimal text. bool is left
// out, so a map keyed by bool is stored as a list such as [[false, 1], [true, 2]].
template <typename T>
concept NumberKey = (std::integral<T> && !std::same_as<T, bool>) || std::is_enum_v<T>;

template <typename T>
struct IsTuple : std::false_type {};
template <typename... T>
struct IsTuple<std::tuple<T...>> : std::true_type {};
// A pair counts as a tuple of two. The map branches rely on this to store and load an entry as
// [key, value].
template <typename A, typename B>
struct IsTuple<std::pair<A, B>> : std::true_type {};

template <typename T>
struct IsTimePoint : std::false_type {};
template <typename D>
struct IsTimePoint<std::chrono::time_point<std::chrono::system_clock, D>> : std::true_type {};
// Local time points are handled like system ones: their count since the epoch is wrapped again as
// it stands, with no time zone conversion.
template <typename D>
struct IsTimePoint<std::chrono::time_point<date::local_t, D>> : std::true_type {};

template <typename T>
struct IsDuration : std::false_type {};
template <typename R, typename P>
struct IsDuration<std::chrono::duration<R, P>> : std::true_type {};

// Declarations first, so that containers of records and records of containers find each other.
template <typename T>
bool Write(const T& value, Json& out, WriteContext& context);
template <typename T>
bool Read(const Json& value, T& out, ReadContext& context);

template <Record T>
bool WriteFields(const T& record, Json& out, WriteContext& context) {
    out = Json::object();
    // Built once for each record type and only read afterwards, so the comparison below does not
    // construct a record on each call.
    static const T defaults{};
    bool ok = true;
    std::apply(
        [&](const auto&... fields) {
            auto one = [&](const auto& field) {
                PathStep step(context, field.name);
                // The format must be in place before Write runs, and every way out of this lambda
                // puts the outer one back.
                const DateFormat* outer = std::exchange(context.dates, &field.dates);
                Json value;
                bool written = Write(record.*field.member, value, context);
                if (written && context.omitDefaults) {
                    Json fresh;
                    // The default goes through the same context, so both sides follow the same
                    // form, date format and omission rules. Comparing the written values also
                    // means that members need no equality operator.
                    if (Write(defaults.*field.member, fresh, context) && fresh == value) {
                        context.dates = outer;
                        return true;
                    }
                }
                context.dates = outer;
                if (written) out[std::string(field.name)] = std::move(value);
                return written;
            };
            // The fold runs in declaration order and stops at the first field that cannot be
            // written.
            ok = (one(fields) && ...);
        },
        T::Fields);
    return ok;
}

template <typename Entry>
constexpr bool NamesField(const Entry& entry, std::string_view name) {
    return entry.name == name;
}

template <Record T>
bool ReadFields(const Json& value, T& record, ReadContext& context) {
    if (!value.is_object()) return ExpectedButFound(context, "an object", value);
    if (context.strictNames) {
        // Runs before any field is read, so an unknown name at this level leaves the record
        // untouched.
        for (const auto& [name, ignored] : value.items()) {
            bool known =
                std::apply([&](const auto&... fields) { return (NamesField(fields, name) || ...); },
                           T::Fields);
            if (!known) {
                PathStep step(context, name);
                return Fail(context, "is not a field of this record");
            }
        }
    }
    bool ok = std::apply(
        [&](const auto&... fields) {
            auto one = [&](const auto& field) {
                using Member = typename std::remove_cvref_t<decltype(field)>::MemberType;
                auto found = value.find(field.name);
                // A missing member, or null for one that cannot be none, keeps the fresh
                // record's value.
                if (found == value.end()) return true;
                // An optional does go on to Read with its null, which clears it. For an optional
                // whose default is 5, a missing member therefore leaves 5, while null gives none.
                if (found->is_null() && !IsOptional<Member>::value) return true;
                PathStep step(context, field.name);
                const DateFormat* outer = std::exchange(context.dates, &field.dates);
                // Reads straight into the record, so after a failure the fields before the faulty
                // one already hold the new values.
                bool read = Read(*found, record.*field.member, context);
                context.dates = outer;
                return read;
            };
            return (one(fields) && ...);
        },
        T::Fields);
    if (!ok) return false;
    // Runs only when every field was read without a fault. A nested record runs its own AfterRead
    // first, while the outer fields are being read; one that is missing from the document does not
    // run it at all.
    if constexpr (HasAfterRead<T>) record.AfterRead();
    return true;
}

template <NumberKey K>
std::string KeyText(K key) {
    if constexpr (std::is_enum_v<K>) {
        // Uses the enum's number, not its name, so renumbering the enumerators changes the meaning
        // of stored keys.
        return std::to_string(static_cast<std::underlying_type_t<K>>(key));
    } else {
        return std::to_string(key);
    }
}

template <NumberKey K>
bool ParseKey(const std::string& text, K& key) {
    using Number = typename std::conditional_t<std::is_enum_v<K>, std::underlying_type<K>,
                                               std::type_identity<K>>::type;
    Number number{};
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text must be the number: "12a" stops early at the letter, an empty text has no
    // digits, and "300" for an 8-bit key is out of range. All three are refused.
    if (error != std::errc() || end != text.data() + text.size()) return false;
    key = static_cast<K>(number);
    return true;
}

template <typename T>
bool Write(const T& value, Json& out, WriteContext& context) {
    if constexpr (std::integral<T>) {  // bool too: the library keeps it a boolean.
        out = value;
    } else if constexpr (std::floating_point<T>) {
        // The library prints NaN and the infinities as null in JSON text, and ReadFields would
        // take that null for a value left out. The binary form can hold them, so they pass there.
        if (context.form == Form::Json && !std::isfinite(value)) {
            return Fail(context, "JSON cannot hold a number that is not finite");
        }
        out = static_cast<double>(value);
    } else if constexpr (std::is_enum_v<T>) {
        out = static_cast<std::underlying_type_t<T>>(value);
    } else if constexpr (std::same_as<T, std::string>) {
        if (!CheckText(value, context)) return false;
        out = value;
    } else if constexpr (IsOptional<T>::value) {
        if (!value) {
            out = nullptr;
            return true;
        }
        return Write(*value, out, context);
    } else if constexpr (IsTimePoint<T>::value) {
        if (context.form == Form::Cbor) {
            // Only the tick count is stored, not its unit. Changing a member from milliseconds to
            // seconds would make a stored 1000 read back as 1000 seconds instead of one.
            out = value.time_since_epoch().count();
            return true;
        }
        // Floor rather than a cast, so that times before 1970 round the same way as later ones:
        // -500 ms becomes -1 s, not 0.
        auto seconds = date::floor<std::chrono::seconds>(
            date::sys_time<typename T::duration>(value.time_since_epoch()));
        return FormatDate(seconds, out, context);
    } else if constexpr (IsDuration<T>::value) {
        // As with binary dates, the unit lives only in the member's type, here in both forms.
        out = value.count();
    } else if constexpr (Record<T>) {
        return WriteFields(value, out, context);
    } else if constexpr (MapLike<T>) {
        using Key = typename T::key_type;
        if constexpr (TextKey<Key> || NumberKey<Key>) {
            out = Json::object();
            for (const auto& [key, item] : value) {
                std::string name;
                if constexpr (TextKey<Key>) {
                    if (!CheckText(key, context)) return false;
                    name = key;
                } else {
                    name = KeyText(key);
                }
                // The step names the key, so a fault inside the item reads like "scores[7]: ...".
                PathStep step(context, "[" + name + "]");
                if (!Write(item, out[name], context)) return false;
            }
        } else {
            // Keys that are not text or numbers: a list of [key, value] pairs.
            out = Json::array();
            // Each entry is a std::pair with a const key, which the tuple branch writes as a list
            // of two.
            for (const auto& entry : value) {
                PathStep step(context, "[" + std::to_string(out.size()) + "]");
                Json pair;
                if (!Write(entry, pair, context)) return false;
                out.push_back(std::move(pair));
            }
        }
    } else if constexpr (IsTuple<T>::value) {
        out = Json::array();
        return std::apply(
            [&](const auto&... part) {
                auto one = [&](const auto& item) {
                    // The size of the list so far is the index of the item about to be added,
                    // since each item is appended only once it is written.
                    PathStep step(context, "[" + std::to_string(out.size()) + "]");
                    Json written;
                    if (!Write(item, written, context)) return false;
                    out.push_back(std::move(written));
                    return true;
                };
                return (one(part) && ...);
            },
            value);
    } else if constexpr (requires { typename T::value_type; } &&
                         std::same_as<T, std::vector<typename T::value_type>>) {
        out = Json::array();
        for (const auto& item : value) {
            PathStep step(context, "[" + std::to_string(out.size()) + "]");
            Json written;
            if (!Write(item, written, context)) return false;
            out.push_back(std::move(written));
        }
    } else {
        // The condition depends on T, so it fires only when an unsupported type reaches this
        // branch, not whenever the header is included.
        static_assert(sizeof(T) == 0, "This member type cannot be stored in a record");
    }
    return true;
}

template <typename T>
bool ReadInteger(const Json& value, T& out, ReadContext& context) {
    // Must come before the signed test, which the library also answers with true for unsigned
    // values. Read as signed, 18446744073709551615 would turn into -1.
    if (value.is_number_unsigned()) {
        auto number = value.get<std::uint64_t>();
        if (!std::in_range<T>(number)) return Fail(context, "number out of range");
        out = static_cast<T>(number);
        return true;
    }
    if (value.is_number_integer()) {
        auto number = value.get<std::int64_t>();
        if (!std::in_range<T>(number)) return Fail(context, "number out of range");
        out = static_cast<T>(number);
        return true;
    }
    if (value.is_number_float()) {
        // Some writers put 3.0 for 3; anything with a fraction is a fault.
        double number = value.get<double>();
        double whole = std::trunc(number);
        // NaN fails the first test because it differs from itself, and the infinities fail the
        // bounds. So 3.0 gives 3, while 3.5 is refused.
        if (whole != number || !(whole >= static_cast<double>(std::numeric_limits<T>::min()) &&
                                 whole <= static_cast<double>(std::numeric_limits<T>::max()))) {
            return Fail(context, "expected a whole number in range");
        }
        out = static_cast<T>(whole);
        return true;
    }
    return ExpectedButFound(context, "an integer", value);
}

template <typename T>
bool Read(const Json& value, T& out, ReadContext& context) {
    // bool has to come before the integral branch, since std::integral holds for it as well and
    // would let a number stand for true or false.
    if constexpr (std::same_as<T, bool>) {
        if (!value.is_boolean()) return ExpectedButFound(context, "true or false", value);
        out = value.get<bool>();
    } else if constexpr (std::integral<T>) {
        return ReadInteger(value, out, context);
    } else if constexpr (std::floating_point<T>) {
        if (!value.is_number()) return ExpectedButFound(context, "a number", value);
        double number = value.get<double>();
        // A finite number beyond the field's range has no value of the field's type.
        if (std::isfinite(number) &&
            std::abs(number) > static_cast<double>(std::numeric_limits<T>::max()))
            return Fail(context, "the number is out of range");
        // NaN and the infinities get past the check above and are kept, matching what the binary
        // form may write.
        out = static_cast<T>(number);
    } else if constexpr (std::is_enum_v<T>) {
        std::underlying_type_t<T> number{};
        if (!ReadInteger(value, number, context)) return false;
        // Only the range of the underlying type is checked, so a number that matches no enumerator
        // is stored as it is.
        out = static_cast<T>(number);
    } else if constexpr (std::same_as<T, std::string>) {
        if (!value.is_string()) return ExpectedButFound(context, "text", value);
        out = value.get<std::string>();
    } else if constexpr (IsOptional<T>::value) {
        using Inner = typename T::value_type;
        // The type test comes before get_ref, which throws on a value that is not a string. An
        // empty text thus means no date for an optional one.
        bool emptyDate = IsTimePoint<Inner>::value && value.is_string() &&
                         value.get_ref<const std::string&>().empty();
        if (value.is_null() || emptyDate) {
            out.reset();
            return true;
        }
        // Starts from a fresh value, so a record in an optional takes its own defaults for missing
        // members rather than what the optional held before, and a failure leaves the optional
        // unchanged.
        Inner inner{};
        if (!Read(value, inner, context)) return false;
        out = std::move(inner);
    } else if constexpr (IsTimePoint<T>::value) {
        using Duration = typename T::duration;
        if (context.form == Form::Cbor) {
            typename Duration::rep count{};
            if constexpr (std::floating_point<typename Duration::rep>) {
                if (!Read(value, count, context)) return false;
                // A floating count that is not finite has no whole second to floor to, so it is
                // refused before the range check converts it.
                if (!std::isfinite(count)) return Fail(context, "the date is not a number");
            } else if (!ReadInteger(value, count, context)) {
                return false;
            }
            // Assigned before the range check, so after a failure the target can hold the refused
            // date.
            out = T(Duration(count));
            return CheckDateRange(
                date::floor<std::chrono::seconds>(date::sys_time<Duration>(out.time_since_epoch())),
                context);
        }
        date::sys_seconds seconds;
        if (!ParseDate(value, seconds, context)) return false;
        out = T(std::chrono::duration_cast<Duration>(seconds.time_since_epoch()));
    } else if constexpr (IsDuration<T>::value) {
        typename T::rep count{};
        if constexpr (std::floating_point<typename T::rep>) {
            if (!Read(value, count, context)) return false;
        } else if (!ReadInteger(value, count, context)) {
            return false;
        }
        out = T(count);
    } else if constexpr (Record<T>) {
        return ReadFields(value, out, context);
    } else if constexpr (MapLike<T>) {
        using Key = typename T::key_type;
        // Filled aside and moved into place at the end: a failure keeps the old map, and a success
        // replaces it whole instead of merging into it.
        T result;
        if constexpr (TextKey<Key> || NumberKey<Key>) {
            if (!value.is_object()) return ExpectedButFound(context, "an object", value);
            for (const auto& [name, item] : value.items()) {
                PathStep step(context, "[" + name + "]");
                Key key{};
                if constexpr (TextKey<Key>) {
                    key = name;
                } else if (!ParseKey(name, key)) {
                    return Fail(context, "the key is not a number of the key's type");
                }
                // The index operator creates a default item first, so a record item keeps its
                // defaults for members the document leaves out.
                if (!Read(item, result[key], context)) return false;
            }
        } else {
            if (!value.is_array()) return ExpectedButFound(context, "a list of pairs", value);
            for (size_t i = 0; i < value.size(); ++i) {
                PathStep step(context, "[" + std::to_string(i) + "]");
                // Declared with a plain Key, because the map's own entry type has a const key that
                // could not be read into.
                std::pair<Key, typename T::mapped_type> entry;
                if (!Read(value[i], entry, context)) return false;
                // When a key occurs twice the later pair wins: [[k, 1], [k, 2]] leaves 2.
                result.insert_or_assign(std::move(entry.first), std::move(entry.second));
            }
        }
        out = std::move(result);
    } else if constexpr (IsTuple<T>::value) {
        constexpr size_t size = std::tuple_size_v<T>;
        if (!value.is_array()) return ExpectedButFound(context, "a list", value);
        // Indexing a const array past its end is undefined in the library, so the count has to
        // match before value[I] is used below.
        if (value.size() != size) {
            return Fail(context, "expected a list of " + std::to_string(size) + " items");
        }
        T result;
        bool ok = [&]<size_t... I>(std::index_sequence<I...>) {
            auto one = [&](const Json& item, auto& part, size_t index) {
                PathStep step(context, "[" + std::to_string(index) + "]");
                return Read(item, part, context);
            };
            return (one(value[I], std::get<I>(result), I) && ...);
        }(std::make_index_sequence<size>());
        if (!ok) return false;
        out = std::move(result);
    } else if constexpr (requires { typename T::value_type; } &&
                         std::same_as<T, std::vector<typename T::value_type>>) {
        if (!value.is_array()) return ExpectedButFound(context, "a list", value);
        T result;
        result.reserve(value.size());
        for (size_t i = 0; i < value.size(); ++i) {
            PathStep step(context, "[" + std::to_string(i) + "]");
            // Read into a local because an element of vector<bool> is not a bool that Read could
            // refer to. A null item is handed to Read too, and a number or record type refuses it,
            // whereas a null field would keep its default.
            typename T::value_type item{};
            if (!Read(value[i], item, context)) return false;
            result.push_back(std::move(item));
        }
        out = std::move(result);
    } else {
        static_assert(sizeof(T) == 0, "This member type cannot be read from a record");
    }
    return true;
}

}  // namespace engine::detail
