// What a driver has learnt about how the car gains and loses speed. It is rough, and the same for every model.
#pragma once

#include "engine/physics/PhysicsWorld.h"
#include "playtest/RoadSurvey.h"

#include <algorithm>
#include <cmath>

namespace Tervallo::Playtest::CarSense {

inline constexpr float TOP_SPEED = 16;
inline constexpr float WHEELBASE = 2.4F;

/// Along the road, in units a second squared.
inline float Acceleration(const RoadSurvey::Spot& in_spot, float in_speed, bool in_isPedalDown) {
    constexpr float TYRE_FRICTION = 2.4F;
    constexpr float PULL_PER_MISSING_SPEED = 3.3F;
    constexpr float DRAG_PER_SPEED = 0.33F;
    constexpr float WEIGHT_PER_INERTIA = 0.92F; // The wheels have to be spun up too.

    if (in_spot.surface == RoadSurvey::Surface::Gap) {
        return 0;
    }
    const float gravity = WEIGHT_PER_INERTIA * PhysicsWorld::GRAVITY;
    const float grip = std::sqrt(TYRE_FRICTION * in_spot.friction) * gravity * std::cos(in_spot.angle);
    const float push = in_isPedalDown ? PULL_PER_MISSING_SPEED * (TOP_SPEED - in_speed) : -DRAG_PER_SPEED * in_speed;
    return std::clamp(push, -grip, grip) - gravity * std::sin(in_spot.angle);
}

} // namespace Tervallo::Playtest::CarSense
