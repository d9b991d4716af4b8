// The members of a named enumeration, for content tools.
#pragma once

#include "engine/base/EnumNames.h"
#include "engine/scene/Scene.h"

#include <algorithm>

namespace Tervallo::Core::Utils::EnumUtils {

/// Ordered by value, compared as unsigned numbers: negative members come last.
template <NamedEnum Enum>
[[nodiscard]] std::vector<Enum> GetEnumArray() {
    std::vector<Enum> values;
    for (const auto& member : MembersOf(Enum{})) {
        values.push_back(member.value);
    }
    std::ranges::sort(values, {}, [](Enum in_value) { return static_cast<std::make_unsigned_t<Enum>>(in_value); });
    return values;
}

template <NamedEnum Enum>
[[nodiscard]] Enum GetRandomEnum() {
    const std::vector<Enum> values = GetEnumArray<Enum>();
    return values[static_cast<std::size_t>(GameRandom().Range(0, static_cast<int>(values.size())))];
}

template <NamedEnum Enum>
[[nodiscard]] Enum GetDefaultEnum() {
    return GetEnumArray<Enum>().front();
}

template <NamedEnum Enum>
[[nodiscard]] bool IsEnumValid(Enum enumObject) {
    return !EnumName(enumObject).empty();
}

} // namespace Tervallo::Core::Utils::EnumUtils
