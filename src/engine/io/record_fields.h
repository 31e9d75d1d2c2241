#pragma once

// How a record type declares its fields, once, for both the binary record files and JSON
// content. A record is a plain struct whose defaults are those of a fresh record:
//
//     struct GameData {
//         int Level = 1;
//         std::optional<std::string> LevelOrder;
//         static constexpr std::string_view TypeName = "GameData";
//         static constexpr auto Fields =
//             engine::Fields(engine::Field("levelNumber", &GameData::Level),
//                            engine::Field("levelOrder", &GameData::LevelOrder));
//     };
//
// A record may also have `void AfterRead()`, run once its fields have been read.

#include <array>
#include <concepts>
#include <span>
#include <string_view>
#include <tuple>

namespace engine {

// How a date is written as JSON text, and which texts are accepted when reading, in the
// conversions of strftime (%Y-%m-%d %H:%M:%S). The read formats are tried in order; when there
// are none, the write format is the only one accepted.
struct DateFormat {
    std::string_view write = "%Y-%m-%d %H:%M:%S";
    std::span<const std::string_view> read = {};
};

// The date texts that content files carry, tried in this order, so that 01/05/2023 is the first
// of May.
inline constexpr std::array<std::string_view, 11> CommonDateTexts = {
    "%Y%m%d",
    "%Y/%m/%d",
    "%d/%m/%Y",
    "%d-%m-%Y",
    "%Y%m%d%H%M%S",
    "%Y/%m/%d %H:%M:%S",
    "%d/%m/%Y %H:%M:%S",
    "%d-%m-%Y %H:%M:%S",
    "%Y-%m-%d %H:%M:%S",
    "%Y/%d/%m %H:%M:%S",
    "%m/%d/%Y %H:%M:%S",
};
inline constexpr DateFormat CommonDates{.write = "%Y-%m-%d %H:%M:%S", .read = CommonDateTexts};

template <typename Owner, typename Member>
struct FieldEntry {
    using OwnerType = Owner;
    using MemberType = Member;
    std::string_view name;
    Member Owner::* member;
    DateFormat dates;
};

// `dates` applies to every date inside the field, such as the elements of a list of dates.
template <typename Owner, typename Member>
constexpr FieldEntry<Owner, Member> Field(std::string_view name, Member Owner::* member,
                                          DateFormat dates = CommonDates) {
    return {name, member, dates};
}

template <typename... Entries>
constexpr std::tuple<Entries...> Fields(Entries... entries) {
    return {entries...};
}

template <typename T>
concept Record =
    std::default_initializable<T> && requires { std::tuple_size<decltype(T::Fields)>::value; };

// A record that can be stored in a file on its own carries its type's name, which reading checks.
template <typename T>
concept NamedRecord = Record<T> && requires {
    { T::TypeName } -> std::convertible_to<std::string_view>;
};

template <typename T>
concept HasAfterRead = requires(T& record) { record.AfterRead(); };

}  // namespace engine
