/*
 * Stepping, spring, rotation and matrix helpers that keep no state of their own; SmoothDamp()
 * leaves its speed in the caller's `rate`.
 */
#include "engine/math/Math.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>

namespace Tervallo::inline Engine {

float MoveTowards(float value, float goal, float step) {
    return std::abs(goal - value) <= step ? goal : value + std::copysign(step, goal - value);
}

Vec3 MoveTowards(Vec3 value, Vec3 goal, float step) {
    const float distance = glm::distance(value, goal);
    // The second test keeps a negative step from dividing by a zero distance.
    return distance <= step || distance == 0 ? goal : Lerp(value, goal, step / distance);
}

float SmoothDamp(float value, float goal, float& rate, float smoothTime, float deltaTime) {
    const float frequency = 2 / std::max(smoothTime, 1e-4F);
    const float offset = value - goal;
    // This follows the spring's exact solution over the whole step, so a long `deltaTime` does not
    // make it diverge.
    const float drift = (rate + frequency * offset) * deltaTime;
    const float decay = std::exp(-frequency * deltaTime);
    const float newOffset = (offset + drift) * decay;
    // A change of sign means that the goal was passed, so the value stops there with no speed
    // left.
    if (newOffset * offset < 0) {
        rate = 0;
        return goal;
    }
    rate = (rate - frequency * drift) * decay;
    return goal + newOffset;
}

Quat RotationAbout(Vec3 axis, float degrees) {
    return glm::angleAxis(glm::radians(degrees), axis);
}

Quat RotationFromEuler(Vec3 degrees) {
    return RotationAbout(AXIS_Y, degrees.y) * RotationAbout(AXIS_X, degrees.x) * RotationAbout(AXIS_Z, degrees.z);
}

float AngleAboutZ(Quat rotation) {
    const Vec3 turned = rotation * AXIS_X;
    // The result lies between -180 and 180, so turns of 270 and -90 degrees both give -90.
    return glm::degrees(std::atan2(turned.y, turned.x));
}

Mat4 ComposeMatrix(Vec3 position, Quat rotation, Vec3 scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    // glm takes columns: the scaled axes end in 0 because they are directions, the position in 1
    // so that it moves points.
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

} // namespace Tervallo::inline Engine
