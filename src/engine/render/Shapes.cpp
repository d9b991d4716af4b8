/*
 * Builds solids as rows of vertices that JoinRows links into strips. Sphere and Lathe hand a
 * profile to Revolve, Extrusion sets a wall of rings between two flat faces, Tube carries a ring
 * along a path, and Box stacks rounded rows or, without rounding, falls back on Extrusion. Each
 * row ends with a copy of its first vertex, so that the strip closes, and the row length given to
 * JoinRows has to count that copy.
 */
#include "engine/render/Shapes.h"

#include "engine/render/Outline.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>
#include <utility>

namespace Tervallo::inline Engine::Shapes {
namespace {

/// The point on the unit circle after `step` of `steps` equal steps through that many degrees.
Vec2 OnCircle(int step, int steps, float degrees) {
    // Negative steps go backwards: step -1 of 2 through 90 degrees lies at -45. `steps` must not
    // be 0, not even for an Extrusion without rounding, which still asks for step 0.
    const float angle = glm::radians(degrees * static_cast<float>(step) / static_cast<float>(steps));
    return {std::cos(angle), std::sin(angle)};
}

void AddVertex(MeshData& mesh, Vec3 position, Vec3 normal) {
    mesh.vertices.push_back({position, normal, WHITE});
}

MeshData Revolve(std::span<const Outline::Point> profile, int segments) {
    MeshData mesh;
    for (const Outline::Point& point : profile) {
        for (int segment = 0; segment <= segments; ++segment) {
            // The remainder brings the last column back to angle 0 exactly, so that no rounding
            // error opens a crack at the seam.
            const Vec2 around = OnCircle(segment % segments, segments, 360);
            const Vec3 outwards(around.x, 0, around.y);
            AddVertex(mesh, outwards * point.position.x + AXIS_Y * point.position.y,
                      outwards * point.normal.x + AXIS_Y * point.normal.y);
        }
    }
    mesh.JoinRows(0, segments + 1);
    return mesh;
}

/// A row of a rounded box's vertices: four quarter circles, pulled apart to the corners of `inner`.
void AddBoxRow(MeshData& mesh, Vec3 inner, Vec2 latitude, float rounding, int steps) {
    const std::size_t first = mesh.vertices.size();
    for (int quarter = 0; quarter < 4; ++quarter) {
        // The middles of the quarters, at 45, 135, 225 and 315 degrees, give the signs (1, 1),
        // (-1, 1), (-1, -1) and (1, -1), which pick the corner of `inner` in x and z.
        const Vec2 side = glm::sign(OnCircle(2 * quarter + 1, 8, 360));
        for (int step = 0; step <= steps; ++step) {
            // latitude.x narrows the circle and latitude.y tilts the normal. Towards a pole
            // latitude.x nears 0, and each quarter shrinks to a single point.
            const Vec2 around = OnCircle(quarter * steps + step, steps, 90) * latitude.x;
            const Vec3 normal(around.x, latitude.y, around.y);
            AddVertex(mesh, inner * Vec3(side.x, 1, side.y) + normal * rounding, normal);
        }
    }
    mesh.vertices.push_back(mesh.vertices[first]);
}

/// The flat front (side -1) or back (side 1) of an extrusion.
void AddFace(MeshData& mesh, std::span<const Outline::Point> rim, float inset, float z, float side) {
    std::vector<Vec2> outline;
    for (const Outline::Point& point : rim) {
        outline.push_back(point.position - point.miter * inset);
    }
    // The inset can draw neighbouring points together, and no line may hold the same point twice
    // in a row.
    outline.erase(std::unique(outline.begin(), outline.end()), outline.end());
    for (const std::uint32_t index : Outline::Triangulate(outline)) {
        // Has to run before the face's vertices are added, as the count so far is the offset of
        // their indices.
        mesh.indices.push_back(static_cast<std::uint32_t>(mesh.vertices.size()) + index);
    }
    for (const Vec2& point : outline) {
        AddVertex(mesh, Vec3(point, z), AXIS_Z * side);
    }
}

/// A ring of an extrusion's wall. `slant` is how far its normals point outwards (x) and along z (y).
void AddWallRing(MeshData& mesh, std::span<const Outline::Point> rim, float z, float rounding, Vec2 slant) {
    for (std::size_t i = 0; i <= rim.size(); ++i) {
        const Outline::Point& point = rim[i % rim.size()];
        // With slant (1, 0) the ring lies on the outline itself at z; with (0, -1) it is drawn in
        // by the full rounding and lies at z - rounding, where it meets the face's rim.
        AddVertex(mesh, Vec3(point.position - point.miter * rounding * (1 - slant.x), z + rounding * slant.y),
                  Vec3(point.normal * slant.x, slant.y));
    }
}

// The mean of the directions into and out of a point; at either end of the path one of them is
// zero and the other decides. Where the path doubles back they cancel out, and normalizing the sum
// would divide by zero, so the incoming direction stays.
Vec3 TubeDirection(std::span<const Vec3> path, std::size_t at) {
    const Vec3 in = at > 0 ? glm::normalize(path[at] - path[at - 1]) : Vec3(0);
    const Vec3 out = at + 1 < path.size() ? glm::normalize(path[at + 1] - path[at]) : Vec3(0);
    const bool turnsBack = LengthSquared(in + out) < 1e-6F;
    return turnsBack ? in : glm::normalize(in + out);
}

} // namespace

MeshData Box(Vec3 size, float rounding, int steps) {
    const Vec3 half = size / 2.0F;
    if (rounding == 0) {
        return Extrusion({-half, {half.x, -half.y}, half, {-half.x, half.y}}, size.z, 0, steps);
    }
    // A size of (4, 1, 4) with rounding 2 gets 0.5, which leaves an inner box of (1.5, 0, 1.5).
    // More would turn the inner box inside out.
    rounding = std::min({rounding, half.x, half.y, half.z});
    const Vec3 inner = half - rounding;
    MeshData mesh;
    for (const int side : {-1, 1}) {
        for (int step = 0; step <= steps; ++step) {
            // With 2 steps the rows lie at -90, -45 and 0 degrees for the lower half, then 0, 45
            // and 90 for the upper. The strip between the two rows at 0 is the upright wall.
            const Vec2 latitude = OnCircle(side < 0 ? step - steps : step, steps, 90);
            AddBoxRow(mesh, inner * Vec3(1, side, 1), latitude, rounding, steps);
        }
    }
    const auto quarter = static_cast<std::uint32_t>(steps + 1);
    const std::uint32_t columns = 4 * quarter + 1;
    mesh.JoinRows(0, columns);
    // Closes the bottom and top with two triangles each. In the first and last rows every quarter
    // has shrunk to its corner, so its first vertex will do: with 2 steps these are columns 0, 3,
    // 6 and 9 of 13.
    for (const std::uint32_t row : {0U, static_cast<std::uint32_t>(mesh.vertices.size()) - columns}) {
        mesh.indices.insert(mesh.indices.end(),
                            {row, row + quarter, row + 2 * quarter, row, row + 2 * quarter, row + 3 * quarter});
    }
    return mesh;
}

MeshData Sphere(float radius, int segments) {
    const int rings = std::max((segments + 1) / 2, 2);
    std::vector<Outline::Point> profile;
    for (int ring = 0; ring <= rings; ++ring) {
        const Vec2 fromPole = OnCircle(ring, rings, 180);
        // The profile climbs from the lower pole. The sine of 180 degrees is not quite 0 in
        // floats, so the last radius is set to 0 to put the upper pole on the axis.
        const Vec2 normal(ring == rings ? 0 : fromPole.y, -fromPole.x);
        profile.push_back({normal * radius, normal, normal});
    }
    return Revolve(profile, segments);
}

MeshData Lathe(std::span<const Vec2> profile, int segments) {
    constexpr float DOME_STEEPNESS = 0.8F;
    std::vector<Outline::Point> points = Outline::WithNormals(profile, false);
    // Where a dome meets the axis all its strips share one normal; the tip of a cone keeps theirs.
    for (Outline::Point* end : {&points.front(), &points.back()}) {
        if (end->position.x == 0 && std::abs(end->normal.y) > DOME_STEEPNESS) {
            end->normal = {0, glm::sign(end->normal.y)};
        }
    }
    return Revolve(points, segments);
}

MeshData Extrusion(std::vector<Vec2> outline, float depth, float rounding, int steps) {
    // The outline may be given either way round; from here on it runs in one direction.
    if (Outline::SignedArea(outline) < 0) {
        std::ranges::reverse(outline);
    }
    const std::vector<Outline::Point> rim = Outline::WithNormals(outline, true);
    const float half = depth / 2;
    // Limited by the depth alone; the outline must be wide enough for the inset.
    rounding = std::min(rounding, half);
    MeshData mesh;
    AddFace(mesh, rim, rounding, -half, -1);
    if (depth == 0) {
        return mesh;
    }
    AddFace(mesh, rim, rounding, half, 1);

    const std::size_t first = mesh.vertices.size();
    const int bevel = rounding > 0 ? steps : 0;
    // With depth 2, rounding 0.5 and 2 steps, these rings run from z = -1, at the front face, to
    // -0.5; the next loop mirrors them from 0.5 to 1.
    for (int step = -bevel; step <= 0; ++step) {
        AddWallRing(mesh, rim, rounding - half, rounding, OnCircle(step, steps, 90));
    }
    for (int step = 0; step <= bevel; ++step) {
        AddWallRing(mesh, rim, half - rounding, rounding, OnCircle(step, steps, 90));
    }
    mesh.JoinRows(first, rim.size() + 1);
    return mesh;
}

MeshData Tube(std::span<const Vec3> path, float radius, int segments) {
    constexpr int CAP_STEPS = 2;
    MeshData mesh;
    Vec3 direction = AXIS_Z;
    Quat frame;
    for (std::size_t at = 0; at < path.size(); ++at) {
        // Each ring is turned as little as possible from the last, so that the tube never twists.
        const Vec3 lastDirection = std::exchange(direction, TubeDirection(path, at));
        frame = glm::normalize(Quat(lastDirection, direction) * frame);
        // The first point gets rings at -90, -45 and 0 degrees, the last at 0, 45 and 90, and
        // those between just one. The caps reach a radius beyond the path's ends.
        for (int step = at == 0 ? -CAP_STEPS : 0; step <= (at + 1 == path.size() ? CAP_STEPS : 0); ++step) {
            const Vec2 slant = OnCircle(step, CAP_STEPS, 90);
            for (int segment = 0; segment <= segments; ++segment) {
                const Vec3 normal = frame * Vec3(OnCircle(segment % segments, segments, 360) * slant.x, slant.y);
                AddVertex(mesh, path[at] + normal * radius, normal);
            }
        }
    }
    mesh.JoinRows(0, segments + 1);
    return mesh;
}

} // namespace Tervallo::inline Engine::Shapes
