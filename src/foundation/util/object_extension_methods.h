#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>

#include "engine/io/record_fields.h"
#include "engine/ui/controls/selectable.h"

namespace hm {

// Moves values between records by their declared field names, and sets a field found by its
// name: for tools that carry values between record types sharing fields. A record's fields are
// its properties, so the two spellings of each operation do the same. It also matches a
// control's press animation to whether it can be used. Nothing in the game uses them.
struct ObjectExtensionMethods {
    // Every field of `parent` whose name and type equal those of a field of `self` is copied
    // into that field; the others are left alone.
    template <engine::Record Self, engine::Record Parent>
    static void CopyFieldsFrom(Self& self, const Parent& parent) {
        std::apply([&](const auto&... from) { (CopyInto(self, parent, from), ...); },
                   Parent::Fields);
    }
    template <engine::Record Self, engine::Record Parent>
    static void CopyPropertiesFrom(Self& self, const Parent& parent) {
        CopyFieldsFrom(self, parent);
    }

    // The first field whose name matches, ignoring case, takes `value`: true then, false when
    // no name matches. A matching field of a type that cannot take the value is refused with
    // std::invalid_argument, and nothing changes.
    template <engine::Record Self, typename Value>
    static bool UpdateField(Self& self, std::string_view name, const Value& value) {
        return std::apply(
            [&](const auto&... field) { return (UpdateOne(self, name, value, field) || ...); },
            Self::Fields);
    }
    template <engine::Record Self, typename Value>
    static bool UpdateProperty(Self& self, std::string_view name, const Value& value) {
        return UpdateField(self, name, value);
    }

    // A control gives under the finger exactly while it can be used, so that a locked button
    // does not pretend to answer.
    static void CheckingAnimationState(engine::Selectable& selectable) {
        selectable.SetPressAnimation(selectable.IsInteractable());
    }

private:
    // Into the first field of `self` with the name and type of `from`.
    template <typename Self, typename Parent, typename From>
    static void CopyInto(Self& self, const Parent& parent, const From& from) {
        std::apply([&](const auto&... to) { (CopyOne(self, parent, from, to) || ...); },
                   Self::Fields);
    }

    template <typename Self, typename Parent, typename From, typename To>
    static bool CopyOne(Self& self, const Parent& parent, const From& from, const To& to) {
        if constexpr (std::is_same_v<typename From::MemberType, typename To::MemberType>) {
            if (from.name != to.name) return false;
            self.*(to.member) = parent.*(from.member);
            return true;
        } else {
            return false;
        }
    }

    template <typename Self, typename Value, typename Entry>
    static bool UpdateOne(Self& self, std::string_view name, const Value& value,
                          const Entry& field) {
        if (!EqualsIgnoringCase(field.name, name)) return false;
        using Member = typename Entry::MemberType;
        // Made from the value, not assigned it: a text would take a number as a character.
        if constexpr (std::is_constructible_v<Member, const Value&>) {
            self.*(field.member) = Member(value);
            return true;
        } else {
            throw std::invalid_argument("the field " + std::string(field.name) +
                                        " cannot take that value");
        }
    }

    static bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
        auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
        if (a.size() != b.size()) return false;
        for (std::size_t i = 0; i < a.size(); ++i)
            if (lower(a[i]) != lower(b[i])) return false;
        return true;
    }
};

}  // namespace hm
