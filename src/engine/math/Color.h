// A colour as it appears on screen: red, green, blue and opacity, each from 0 to 1.
#pragma once

#include "engine/math/Math.h"

#include <optional>
#include <string>
#include <string_view>

namespace Tervallo::inline Engine {

struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    /// "#RRGGBB" or "#RRGGBBAA".
    [[nodiscard]] static std::optional<Color> Parse(std::string_view text);
    /// Hue, saturation and value, each from 0 to 1. The colour is opaque.
    [[nodiscard]] static Color FromHsv(Vec3 hsv);
    [[nodiscard]] static Color FromVec4(Vec4 v) { return {v.x, v.y, v.z, v.w}; }

    /// "RRGGBB" in upper case, as label mark-up wants it.
    [[nodiscard]] std::string ToHex() const;
    [[nodiscard]] Vec3 ToHsv() const;
    [[nodiscard]] Vec4 ToVec4() const { return {r, g, b, a}; }
    [[nodiscard]] Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    Color operator+(Color other) const { return FromVec4(ToVec4() + other.ToVec4()); }
    Color operator-(Color other) const { return FromVec4(ToVec4() - other.ToVec4()); }
    Color operator*(Color other) const { return FromVec4(ToVec4() * other.ToVec4()); }
    Color operator*(float factor) const { return FromVec4(ToVec4() * factor); }
    bool operator==(const Color&) const = default;
};

inline constexpr Color WHITE{1, 1, 1, 1};
inline constexpr Color BLACK{0, 0, 0, 1};

} // namespace Tervallo::inline Engine
