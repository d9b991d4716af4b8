/*
 * Takes the corners of one piece, refuses a line that cannot be built, and derives offsets,
 * heights and the collision outline from it. The corner count is tested before the edges, since
 * Outward needs at least one edge to read. HeightAt relies on the order in x that CheckEdge
 * enforces for filled ground.
 */
#include "course/terrain/TerrainGeometry.h"

#include "course/terrain/TerrainMesh.h"
#include "engine/render/Mesh.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

namespace Tervallo::Game::Level {
namespace {

constexpr float SHORTEST_EDGE = 0.01F;
/// Keeps the offset at a hairpin corner from shooting off.
constexpr float LONGEST_MITRE = 2;

Vec2 LeftOf(Vec2 in_edge) {
    return glm::normalize(Vec2(-in_edge.y, in_edge.x));
}

} // namespace

// The mesh callback captures this, so the object must keep its address. The unique_ptr member and
// the declared destructor leave it neither copyable nor movable.
TerrainGeometry::TerrainGeometry(std::vector<Vec2> in_surface, Fill in_fill, const TerrainForm& in_form)
    : m_surface(std::move(in_surface)), m_fill(in_fill), m_form(in_form),
      m_mesh(std::make_unique<Mesh>([this] { return BuildTerrainMesh(*this); })) {
    if (m_surface.size() < 2) {
        throw std::invalid_argument("the terrain has no length");
    }
    for (std::size_t corner = 0; corner + 1 < m_surface.size(); ++corner) {
        CheckEdge(corner);
    }
}

// Defined here because unique_ptr needs the complete Mesh type to delete it.
TerrainGeometry::~TerrainGeometry() = default;

void TerrainGeometry::CheckEdge(std::size_t in_corner) const {
    const Vec2 from = m_surface[in_corner];
    const Vec2 to = m_surface[in_corner + 1];
    const auto expect = [from](bool condition, std::string_view problem) {
        if (!condition) {
            throw std::invalid_argument(fmt::format("at [{:.2f}, {:.2f}] the terrain {}", from.x, from.y, problem));
        }
    };

    expect(glm::distance(from, to) >= SHORTEST_EDGE, "has two corners in one place");
    if (m_fill.IsRibbon()) {
        // At a point given twice the next corner has no direction; that is reported for the next edge.
        const float undersideRun = glm::dot(Underside(in_corner + 1) - Underside(in_corner), to - from);
        // The underside must run the same way as the surface. A NaN makes the comparison false, so
        // the negated form lets that edge pass, where a plain > 0 would report the wrong problem.
        expect(!(undersideRun <= 0), "bends too tightly for its thickness");
    } else {
        expect(to.x > from.x, "overhangs, which only a ribbon can");
        expect(std::min(from.y, to.y) > m_form.OffsetBottom(), "reaches down to its offsetBottom");
    }
}

// An end corner uses its one edge twice, which gives a unit normal. At a right-angle bend the
// normals (0, 1) and (1, 0) sum to (1, 1) over 1 + 0, a length of 1.41. The divisor stops at 0.5,
// reached at a turn of 120 degrees, where the length is 2.
Vec2 TerrainGeometry::Outward(std::size_t in_corner) const {
    const std::size_t edgeBefore = std::max<std::size_t>(in_corner, 1) - 1;
    const std::size_t edgeAfter = std::min(in_corner, m_surface.size() - 2);
    const Vec2 before = LeftOf(m_surface[edgeBefore + 1] - m_surface[edgeBefore]);
    const Vec2 after = LeftOf(m_surface[edgeAfter + 1] - m_surface[edgeAfter]);
    return (before + after) / std::max(1 + glm::dot(before, after), 2 / (LONGEST_MITRE * LONGEST_MITRE));
}

Vec2 TerrainGeometry::Underside(std::size_t in_corner) const {
    return m_surface[in_corner] - Outward(in_corner) * m_fill.thickness;
}

float TerrainGeometry::HeightAt(float in_x) const {
    // The search leaves out the first and last corners, so there is a corner on both sides of the
    // result, and an x beyond an end uses the edge nearest to it.
    const auto after = std::partition_point(m_surface.begin() + 1, m_surface.end() - 1,
                                            [in_x](Vec2 corner) { return corner.x < in_x; });
    const Vec2 before = *(after - 1);
    return Lerp(before.y, after->y, (in_x - before.x) / (after->x - before.x));
}

std::vector<Vec2> TerrainGeometry::Outline() const {
    std::vector<Vec2> outline = m_surface;
    if (m_fill.IsRibbon()) {
        // Walks the underside backwards, so the loop continues from the end of the surface to its
        // start. Points closer than SHORTEST_EDGE to the last one kept are dropped.
        for (std::size_t corner = m_surface.size(); corner-- > 0;) {
            if (const Vec2 point = Underside(corner); glm::distance(point, outline.back()) >= SHORTEST_EDGE) {
                outline.push_back(point);
            }
        }
        return outline;
    }
    if (m_form.CreateLeftSurface()) {
        outline.insert(outline.begin(), {m_surface.front().x, m_form.OffsetBottom()});
    }
    if (m_form.CreateRightSurface()) {
        outline.emplace_back(m_surface.back().x, m_form.OffsetBottom());
    }
    return outline;
}

} // namespace Tervallo::Game::Level
