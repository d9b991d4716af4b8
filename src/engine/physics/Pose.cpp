#include "engine/physics/Pose.h"

#include "engine/scene/Node.h"

#include <glm/trigonometric.hpp>

#include <numbers>

namespace Tervallo::inline Engine {

Pose Pose::Of(const Node& node) {
    return {node.Position(), glm::radians(AngleAboutZ(node.Rotation()))};
}

Pose Pose::Carried(const Pose& from, const Pose& to) const {
    // Less than this is the rounding of a pose that was read back from its node.
    constexpr float LEAST_TURN = 1e-4F;
    float turn = ShortestTurn(to.angle - from.angle);
    if (std::abs(turn) < LEAST_TURN) {
        turn = 0;
    }
    return {to.position + Turn(position - from.position, turn), angle + turn};
}

float ShortestTurn(float radians) {
    return std::remainder(radians, 2 * std::numbers::pi_v<float>);
}

} // namespace Tervallo::inline Engine
