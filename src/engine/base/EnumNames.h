// Names for the members of an enumeration, as content files, logs and save keys spell them.
//
//     enum class BodyType { Static, Kinematic, Dynamic };
//     TERVALLO_ENUM_NAMES(BodyType, Static, Kinematic, Dynamic)
//
// The macro stands in the enumeration's namespace; for a nested enumeration, after the class.
#pragma once

#include "engine/base/Text.h"

#include <initializer_list>
#include <type_traits>

namespace Tervallo::inline Engine {

template <class Enum>
struct EnumMember {
    Enum value;
    std::string_view name;
};

template <class Enum>
std::vector<EnumMember<Enum>> PairWithNames(std::initializer_list<Enum> values, std::string_view names) {
    std::vector<EnumMember<Enum>> members;
    for (const std::string_view name : Split(names, ',')) {
        members.push_back({values.begin()[members.size()], Trim(name)});
    }
    return members;
}

template <class Enum>
concept NamedEnum = std::is_enum_v<Enum> && requires(Enum value) {
    MembersOf(value);
};

/// The member's name; empty for a value that no member has.
template <NamedEnum Enum>
[[nodiscard]] std::string_view EnumName(Enum value) {
    for (const auto& member : MembersOf(value)) {
        if (member.value == value) {
            return member.name;
        }
    }
    return {};
}

} // namespace Tervallo::inline Engine

#define TERVALLO_ENUM_NAMES(Enum, ...)                                                                                 \
    inline const auto& MembersOf(Enum) {                                                                               \
        using enum Enum;                                                                                               \
        static const auto MEMBERS = ::Tervallo::PairWithNames({__VA_ARGS__}, #__VA_ARGS__);                            \
        return MEMBERS;                                                                                                \
    }
