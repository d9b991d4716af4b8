/*
 * Converts colours between hex text, hue-saturation-value and float channels. Parsing answers
 * malformed text with nothing, whereas ToHex() clamps the channels into range and drops the
 * opacity.
 */
#include "engine/math/Color.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>

namespace Tervallo::inline Engine {

std::optional<Color> Color::Parse(std::string_view text) {
    if ((text.size() != 7 && text.size() != 9) || text.front() != '#') {
        return std::nullopt;
    }
    std::uint32_t packed = 0;
    const char* last = text.data() + text.size();
    // Reading stops at the first character that is not a hex digit, so "#12G456" ends early and is
    // refused.
    if (std::from_chars(text.data() + 1, last, packed, 16).ptr != last) {
        return std::nullopt;
    }
    if (text.size() == 7) {
        // Six digits gain an opaque alpha byte: "#FF8000" becomes 0xFF8000FF, so both lengths
        // unpack with the same shifts.
        packed = packed << 8 | 0xFF;
    }
    const auto channel = [packed](int shift) { return static_cast<float>(packed >> shift & 0xFF) / 255; };
    return Color{channel(24), channel(16), channel(8), channel(0)};
}

Color Color::FromHsv(Vec3 hsv) {
    const auto channel = [hsv](float offset) {
        // At hue 0 the red channel gets sector 5, which clamps to 0 and keeps the full value;
        // green gets sector 3, which clamps to 1 and loses the saturation's share.
        const float sector = std::fmod(offset + hsv.x * 6, 6.0F);
        return hsv.z * (1 - hsv.y * std::clamp(std::min(sector, 4 - sector), 0.0F, 1.0F));
    };
    return {channel(5), channel(3), channel(1), 1};
}

std::string Color::ToHex() const {
    const auto byte = [](float channel) { return std::lrint(std::clamp(channel, 0.0F, 1.0F) * 255); };
    return fmt::format("{:02X}{:02X}{:02X}", byte(r), byte(g), byte(b));
}

Vec3 Color::ToHsv() const {
    const float value = std::max({r, g, b});
    const float spread = value - std::min({r, g, b});
    if (spread <= 0) {
        return {0, 0, value};
    }
    const float sector = value == r ? (g - b) / spread : value == g ? 2 + (b - r) / spread : 4 + (r - g) / spread;
    // Hues between magenta and red give a negative sector, which fract() wraps: -0.5 / 6 becomes
    // about 0.917.
    return {glm::fract(sector / 6), spread / value, value};
}

} // namespace Tervallo::inline Engine
