// A place and a direction in the xy plane. Inside the physics, angles are radians.
#pragma once

#include "engine/math/Math.h"

#include <cmath>

namespace Tervallo::inline Engine {

class Node;

struct Pose {
    Vec2 position;
    float angle = 0;

    /// Where the node is in the world.
    [[nodiscard]] static Pose Of(const Node& node);

    [[nodiscard]] Vec2 ToLocal(Vec2 worldPoint) const { return Turn(worldPoint - position, -angle); }
    /// Where this pose ends up when it is fixed to a frame that goes from one pose to another.
    [[nodiscard]] Pose Carried(const Pose& from, const Pose& to) const;

    [[nodiscard]] static Vec2 Turn(Vec2 vector, float radians) {
        const float cosine = std::cos(radians);
        const float sine = std::sin(radians);
        return {cosine * vector.x - sine * vector.y, sine * vector.x + cosine * vector.y};
    }

    bool operator==(const Pose&) const = default;
};

/// The same direction, between -pi and pi.
[[nodiscard]] float ShortestTurn(float radians);

} // namespace Tervallo::inline Engine
