// Vectors and the few helpers that the game needs around them.
// x runs right, y up, and cameras look along +z. Angles are degrees; a positive turn about z is counter-clockwise.
#pragma once

#include <glm/common.hpp>
#include <glm/ext/matrix_float4x4.hpp>
#include <glm/ext/quaternion_float.hpp>
#include <glm/ext/quaternion_geometric.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace Tervallo::inline Engine {

// The build defines GLM_FORCE_CTOR_INIT: vectors start as zero, rotations and matrices as the identity.
using Vec2 = glm::vec2;
using Vec2i = glm::ivec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr Vec3 AXIS_X{1, 0, 0};
inline constexpr Vec3 AXIS_Y{0, 1, 0};
inline constexpr Vec3 AXIS_Z{0, 0, 1};

struct Rect {
    Vec2 position; ///< The lower-left corner.
    Vec2 size;

    [[nodiscard]] Vec2 Max() const { return position + size; }
    [[nodiscard]] Vec2 Center() const { return position + size * 0.5F; }
    [[nodiscard]] bool Contains(Vec2 point) const {
        return point.x >= position.x && point.y >= position.y && point.x <= Max().x && point.y <= Max().y;
    }
    /// Touching counts.
    [[nodiscard]] bool Meets(const Rect& other) const {
        return Rect{position - other.size, size + other.size}.Contains(other.position);
    }
    /// Without area when the two do not meet.
    [[nodiscard]] Rect Intersect(const Rect& other) const {
        const Vec2 corner = glm::max(position, other.position);
        return {corner, glm::max(glm::min(Max(), other.Max()) - corner, 0.0F)};
    }
    bool operator==(const Rect&) const = default;
};

template <class Vector>
[[nodiscard]] float LengthSquared(const Vector& vector) {
    return glm::dot(vector, vector);
}

/// Not clamped: a fraction outside [0, 1] carries on past the ends.
template <class Value>
[[nodiscard]] Value Lerp(const Value& from, const Value& to, float fraction) {
    return from + (to - from) * fraction;
}

/// Moves by at most `step`, and lands exactly on the goal when it is within reach.
[[nodiscard]] float MoveTowards(float value, float goal, float step);
[[nodiscard]] Vec3 MoveTowards(Vec3 value, Vec3 goal, float step);

/// One step of a critically damped spring that takes about `smoothTime` to arrive. `rate` is kept between calls.
[[nodiscard]] float SmoothDamp(float value, float goal, float& rate, float smoothTime, float deltaTime);

[[nodiscard]] Quat RotationAbout(Vec3 axis, float degrees);
/// Turns about z, then x, then y.
[[nodiscard]] Quat RotationFromEuler(Vec3 degrees);
/// The angle by which a rotation turns the x axis within the xy plane.
[[nodiscard]] float AngleAboutZ(Quat rotation);

/// Scales, then rotates, then moves.
[[nodiscard]] Mat4 ComposeMatrix(Vec3 position, Quat rotation, Vec3 scale);

} // namespace Tervallo::inline Engine
