#pragma once

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace hm {

// Parsing stored names of enumeration members, such as a saved consent status or the quest kind
// of a configuration file. C++ cannot list an enumeration's members, so an enumeration that is
// read this way declares them beside itself, found by argument-dependent lookup:
//
//     enum class ConsentStatus { Unknown, NotRequired, Required, Obtained };
//     constexpr auto EnumMembers(ConsentStatus) {
//         return std::array{std::pair{ConsentStatus::Unknown, std::string_view("Unknown")}, ...};
//     }
template <typename E>
concept NamedEnum = std::is_enum_v<E> && requires { EnumMembers(E{}); };

struct EnumExtension {
    // The member whose name equals `value` regardless of case, in the order of the members'
    // values; a blank or unknown text answers `defaultValue`.
    template <NamedEnum E>
    static E ToEnum(std::string_view value, E defaultValue) {
        if (IsBlank(value)) return defaultValue;
        auto members = SortedMembers<E>();
        for (const auto& [member, name] : members) {
            if (EqualsIgnoringCase(value, name)) return member;
        }
        return defaultValue;
    }

    // As above, with the member of the lowest value as the default.
    template <NamedEnum E>
    static E ToEnum(std::string_view value) {
        auto members = SortedMembers<E>();
        return ToEnum(value, members.empty() ? E{} : members.front().first);
    }

    static bool IsBlank(std::string_view text) {
        return std::all_of(text.begin(), text.end(), [](char c) { return IsSpace(c); });
    }

private:
    static bool IsSpace(char c) {
        return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
    }
    static char Lower(char c) {
        return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    }
    static bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
        return a.size() == b.size() &&
               std::equal(a.begin(), a.end(), b.begin(),
                          [](char x, char y) { return Lower(x) == Lower(y); });
    }

    template <typename E>
    static auto SortedMembers() {
        auto members = EnumMembers(E{});
        using Underlying = std::underlying_type_t<E>;
        std::sort(members.begin(), members.end(), [](const auto& a, const auto& b) {
            return static_cast<Underlying>(a.first) < static_cast<Underlying>(b.first);
        });
        return members;
    }
};

}  // namespace hm
