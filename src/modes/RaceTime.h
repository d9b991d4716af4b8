// The pace of a race.
#pragma once

namespace Tervallo::GameMode {

/// Game time runs this much faster than real time while the car is driven.
inline constexpr float RACE_TIME_SCALE = 1.5F;

} // namespace Tervallo::GameMode
