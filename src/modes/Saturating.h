// Counts that stop at the limits of an int, where they would otherwise wrap around.
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace Tervallo::Game {

[[nodiscard]] constexpr int SaturatingAdd(int in_value, std::int64_t in_change) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<std::int64_t>(in_value + in_change, Limits::min(), Limits::max()));
}

} // namespace Tervallo::Game
