/*
 * Works on boxes held as two opposite corners, and on a frustum held as six planes that face
 * inwards. Boxes that merely touch count as overlapping.
 */
#include "engine/render/Box.h"

#include <algorithm>

namespace Tervallo::inline Engine {

bool Box::Overlaps(const Box& other) const {
    return glm::all(glm::lessThanEqual(least, other.most)) && glm::all(glm::lessThanEqual(other.least, most));
}

Box Box::Transformed(const Mat4& matrix) const {
    const Vec3 center = matrix * Vec4(Center(), 1);
    const Vec3 half = HalfSize();
    // Absolute axes add up the furthest that any corner can get: a quarter turn about z makes half
    // extents (2, 1, 0) into (1, 2, 0).
    const Vec3 reach = glm::abs(matrix[0]) * half.x + glm::abs(matrix[1]) * half.y + glm::abs(matrix[2]) * half.z;
    return {center - reach, center + reach};
}

Rect Box::Footprint(const Mat4& viewProjection) const {
    Box projected;
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 point = glm::mix(least, most, glm::bvec3(corner & 1, corner & 2, corner & 4));
        const Vec4 clip = viewProjection * Vec4(point, 1);
        // Dividing by such a w would fail or mirror the corner.
        if (clip.w <= 0) {
            return {Vec2(0), Vec2(1)};
        }
        projected.Include(glm::clamp(Vec3(clip) / clip.w * 0.5F + 0.5F, 0.0F, 1.0F));
    }
    return {projected.least, projected.most - projected.least};
}

Frustum::Frustum(const Mat4& viewProjection) {
    const Mat4 rows = glm::transpose(viewProjection);
    m_planes = {rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1],
                rows[3] - rows[1], rows[3] + rows[2], rows[3] - rows[2]};
}

bool Frustum::MaySee(const Box& box) const {
    const Vec4 center(box.Center(), 1);
    const Vec3 half = box.HalfSize();
    // Only the sign counts, so the planes need not be normalized. The second product is the box's
    // reach towards the plane's inner side.
    return std::ranges::all_of(
        m_planes, [&](Vec4 plane) { return glm::dot(plane, center) + glm::dot(glm::abs(Vec3(plane)), half) >= 0; });
}

} // namespace Tervallo::inline Engine
