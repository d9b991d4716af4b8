/*
 * Measures, checks and fills flat outlines, and gives their points the normals that a solid needs.
 * The sign of one cross product, Turn, decides the area's direction, the crossing test and the
 * search for ears. Nothing is kept between calls, and Triangulate does not check its input: the
 * outline must already run counter-clockwise, which SignedArea can tell, and should not cross
 * itself.
 */
#include "engine/render/Outline.h"

#include <algorithm>
#include <numeric>

namespace Tervallo::inline Engine::Outline {
namespace {

/// The cosine of the sharpest bend that still looks round: 50 degrees.
constexpr float ROUND_BEND = 0.64F;
/// Keeps the miter of a needle-sharp corner within reason.
constexpr float SMALLEST_MITER_DIVISOR = 0.25F;

/// Positive when the way from a over b to c turns left.
float Turn(Vec2 a, Vec2 b, Vec2 c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

Vec2 EdgeNormal(Vec2 from, Vec2 to) {
    return glm::normalize(Vec2(to.y - from.y, from.x - to.x));
}

bool IsEar(std::span<const Vec2> outline, std::span<const std::uint32_t> left, Vec2 a, Vec2 b, Vec2 c) {
    // A straight corner counts as an ear, so points along a straight edge get used up too. Points
    // at the same place as a corner do not block it, which lets an outline touch itself. A point
    // on the cut from c to a does block it.
    return Turn(a, b, c) >= 0 && std::ranges::none_of(left, [&](std::uint32_t index) {
               const Vec2& point = outline[index];
               return point != a && point != b && point != c && Turn(a, b, point) > 0 && Turn(b, c, point) > 0 &&
                      Turn(c, a, point) >= 0;
           });
}

} // namespace

float SignedArea(std::span<const Vec2> outline) {
    float twice = 0;
    // A fan of triangles from the first point; those outside a concave outline count as negative
    // and cancel out. A unit square gives 1 + 1, halved to 1. Fewer than three points give 0.
    for (std::size_t i = 2; i < outline.size(); ++i) {
        twice += Turn(outline[0], outline[i - 1], outline[i]);
    }
    return twice / 2;
}

bool CrossesItself(std::span<const Vec2> outline) {
    for (std::size_t i = 0; i + 1 < outline.size(); ++i) {
        // Starts two edges on, since neighbours share a point. The first and the closing edge
        // share one too, but there a Turn is 0, so the product is not below ROUNDING.
        for (std::size_t j = i + 2; j < outline.size(); ++j) {
            const Vec2& a = outline[i];
            const Vec2& b = outline[i + 1];
            const Vec2& c = outline[j];
            const Vec2& d = outline[(j + 1) % outline.size()];
            constexpr float ROUNDING = -1e-9F;
            if (Turn(a, b, c) * Turn(a, b, d) < ROUNDING && Turn(c, d, a) * Turn(c, d, b) < ROUNDING) {
                return true;
            }
        }
    }
    return false;
}

std::vector<Point> WithNormals(std::span<const Vec2> line, bool isClosed) {
    std::vector<Point> points;
    const std::size_t count = line.size();
    for (std::size_t i = 0; i < count; ++i) {
        // The end of an open line has one edge, which serves as both, so its miter equals its
        // normal. Neighbouring points must differ, or an edge has no direction, and an open line
        // needs at least two.
        const std::size_t edgeIn = isClosed || i > 0 ? (i + count - 1) % count : 0;
        const std::size_t edgeOut = isClosed || i + 1 < count ? i : i - 1;
        const Vec2 before = EdgeNormal(line[edgeIn], line[(edgeIn + 1) % count]);
        const Vec2 after = EdgeNormal(line[edgeOut], line[(edgeOut + 1) % count]);
        const float bend = glm::dot(before, after);
        // Dividing by 1 + bend makes the miter reach exactly 1 along both normals: for (1, 0) and
        // (0, 1) it is (1, 1). The limit takes over for turns beyond about 139 degrees.
        const Vec2 miter = (before + after) / std::max(1 + bend, SMALLEST_MITER_DIVISOR);
        if (bend > ROUND_BEND) {
            points.push_back({line[i], glm::normalize(before + after), miter});
        } else {
            points.insert(points.end(), {{line[i], before, miter}, {line[i], after, miter}});
        }
    }
    return points;
}

std::vector<std::uint32_t> Triangulate(std::span<const Vec2> outline) {
    std::vector<std::uint32_t> left(outline.size());
    std::iota(left.begin(), left.end(), 0);
    std::vector<std::uint32_t> triangles;
    std::size_t at = 0;
    std::size_t refused = 0;
    // Each cut removes one corner, so n points give n - 2 triangles, and fewer than three give
    // none.
    while (left.size() >= 3) {
        at %= left.size();
        const std::uint32_t before = left[(at + left.size() - 1) % left.size()];
        const std::uint32_t after = left[(at + 1) % left.size()];
        // Rounding can leave a sliver with no true ear; after one round in vain any corner will do.
        if (refused++ == left.size() || IsEar(outline, left, outline[before], outline[left[at]], outline[after])) {
            triangles.insert(triangles.end(), {before, left[at], after});
            left.erase(left.begin() + static_cast<std::ptrdiff_t>(at));
            refused = 0;
        }
        // After a cut the next corner has moved into this place, so this skips it and spreads the
        // cuts around. A square gives 3, 0, 1 and then 1, 2, 3.
        ++at;
    }
    return triangles;
}

} // namespace Tervallo::inline Engine::Outline
