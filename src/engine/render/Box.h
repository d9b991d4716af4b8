// A box along the axes, and the test of whether a camera can see any of it.
#pragma once

#include "engine/math/Math.h"

#include <array>
#include <limits>

namespace Tervallo::inline Engine {

/// It starts empty.
struct Box {
    Vec3 least{std::numeric_limits<float>::max()};
    Vec3 most{std::numeric_limits<float>::lowest()};

    void Include(Vec3 point) {
        least = glm::min(least, point);
        most = glm::max(most, point);
    }

    [[nodiscard]] Vec3 Center() const { return (least + most) / 2.0F; }
    [[nodiscard]] Vec3 HalfSize() const { return (most - least) / 2.0F; }
    [[nodiscard]] bool Overlaps(const Box& other) const;
    /// The box around this one after the transformation.
    [[nodiscard]] Box Transformed(const Mat4& matrix) const;
    /// The part of a picture that it covers, as fractions of the picture's size; all of it when it reaches behind the
    /// eye.
    [[nodiscard]] Rect Footprint(const Mat4& viewProjection) const;
};

class Frustum {
public:
    explicit Frustum(const Mat4& viewProjection);

    /// It may say yes for a box just outside an edge, but never no for one inside.
    [[nodiscard]] bool MaySee(const Box& box) const;

private:
    std::array<Vec4, 6> m_planes;
};

} // namespace Tervallo::inline Engine
