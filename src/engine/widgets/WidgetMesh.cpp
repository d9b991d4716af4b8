/*
 * Builds the vertices and indices of one graphic and splits them into parts by texture. Begin has
 * to come first, as it drops the previous graphic's content. Each shape asks ContinuePart for its
 * first index, adds its vertices and then joins them into quads; vertices and indices both go to
 * the last part, so a shape must be finished before another part is opened.
 */
#include "engine/widgets/WidgetMesh.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace Tervallo::inline Engine {
namespace {

constexpr std::array<Vec2, 4> CORNER_SIDES{{{1, 1}, {-1, 1}, {-1, -1}, {1, -1}}};
constexpr float QUARTER_TURN = std::numbers::pi_v<float> / 2;

/// Enough that no segment strays from the arc by more than a seventh of a pixel.
std::uint32_t SegmentsPerCorner(float radiusInPixels) {
    constexpr float MOST = 32;
    // The gap between arc and chord is about r * (pi / 4n)^2 / 2 for n segments, so with n = 1.5 *
    // sqrt(r) the radius cancels out and about 0.14 pixels remain. A radius of 16 pixels gets 6
    // segments. The lower bound of 1 also keeps AddPanel from dividing by zero.
    return static_cast<std::uint32_t>(std::clamp(std::ceil(1.5F * std::sqrt(radiusInPixels)), 1.0F, MOST));
}

} // namespace

void WidgetMesh::Begin(Rect area, float pixelsPerUnit) {
    m_area = area;
    m_pixelsPerUnit = pixelsPerUnit;
    m_vertices.clear();
    m_indices.clear();
    m_parts.clear();
    // Otherwise a graphic without a camera would show that of the one before it.
    m_camera = nullptr;
}

void WidgetMesh::AddQuad(Rect quad, const Texture& texture, Rect textureBox, const Gradient& colors) {
    const std::uint32_t first = ContinuePart(&texture);
    for (const Vec2& corner : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
        AddVertex({quad.position + quad.size * corner, textureBox.position + textureBox.size * corner,
                   corner.y > 0 ? colors.top : colors.bottom});
    }
    JoinQuad(first, first + 1, first + 2, first + 3);
}

void WidgetMesh::AddPanel(Rect panel, float cornerRadius, float strokeWidth, const Gradient& colors) {
    const Vec2 half = panel.size / 2.0F;
    const float radius = std::min({cornerRadius, half.x, half.y});
    const float halfPixel = 0.5F / m_pixelsPerUnit;
    const std::uint32_t segments = SegmentsPerCorner(radius * m_pixelsPerUnit);
    // Both ends of each arc get a vertex; the straight edges run from the end of one arc to the
    // start of the next.
    const std::uint32_t count = 4 * (segments + 1);

    // A ring of vertices, counter-clockwise from the right edge, `inset` inside the panel's edge.
    const auto addRing = [&](float inset, float opacity) {
        const std::uint32_t first = ContinuePart(nullptr);
        const Vec2 ringHalf = glm::max(half - inset, 0.0F);
        const float ringRadius = std::max(radius - inset, 0.0F);
        for (std::uint32_t point = 0; point < count; ++point) {
            const std::uint32_t corner = point / (segments + 1);
            // With 2 segments, points 0 to 2 lie at 0, 45 and 90 degrees and points 3 to 5 at 90,
            // 135 and 180: subtracting the corner repeats the angle where the next arc starts.
            const float angle = QUARTER_TURN * static_cast<float>(point - corner) / static_cast<float>(segments);
            const Vec2 position = panel.Center() + CORNER_SIDES[corner] * (ringHalf - ringRadius) +
                                  Vec2(std::cos(angle), std::sin(angle)) * ringRadius;
            const Color color = colors.At(position.y, panel);
            AddVertex({position, {}, color.WithAlpha(color.a * opacity)});
        }
        return first;
    };
    const auto joinRings = [&](std::uint32_t outer, std::uint32_t inner) {
        for (std::uint32_t point = 0; point < count; ++point) {
            const std::uint32_t next = (point + 1) % count;
            JoinQuad(outer + point, outer + next, inner + next, inner + point);
        }
        return inner;
    };

    // The fade is centred on the true edge, from clear half a pixel outside to full half a pixel
    // inside. At 2 pixels per unit, half a pixel is 0.25 units.
    const std::uint32_t fringe = addRing(-halfPixel, 0);
    const std::uint32_t edge = joinRings(fringe, addRing(halfPixel, 1));
    if (strokeWidth > 0) {
        // A stroke of 3 at one pixel per unit has its rings at -0.5, 0.5, 2.5 and 3.5. The maximum
        // keeps the inner edge of a very thin stroke from crossing the outer one.
        const std::uint32_t innerEdge = joinRings(edge, addRing(std::max(strokeWidth - halfPixel, halfPixel), 1));
        joinRings(innerEdge, addRing(strokeWidth + halfPixel, 0));
        return;
    }
    // Upright slabs, each between two points of the upper half and their mirror images.
    for (std::uint32_t point = 0; point + 1 < count / 2; ++point) {
        // With 12 points, the first slab joins points 0 and 1 to 10 and 11, and the fifth and last
        // joins 4 and 5 to 6 and 7.
        JoinQuad(edge + point, edge + point + 1, edge + count - 2 - point, edge + count - 1 - point);
    }
}

void WidgetMesh::EndOutline() {
    for (Part& part : m_parts) {
        part.isOutline = true;
    }
}

std::span<const WidgetMesh::Vertex> WidgetMesh::VerticesOf(const Part& part) const {
    return std::span(m_vertices).subspan(part.firstVertex, part.vertexCount);
}

std::span<const std::uint32_t> WidgetMesh::IndicesOf(const Part& part) const {
    return std::span(m_indices).subspan(part.firstIndex, part.indexCount);
}

std::uint32_t WidgetMesh::ContinuePart(const Texture* texture) {
    // A finished outline is never extended, even with the same texture, or the filling would count
    // as outline too.
    if (m_parts.empty() || m_parts.back().texture != texture || m_parts.back().isOutline) {
        m_parts.push_back({texture, false, m_vertices.size(), 0, m_indices.size(), 0});
    }
    return static_cast<std::uint32_t>(m_parts.back().vertexCount);
}

void WidgetMesh::AddVertex(const Vertex& vertex) {
    m_vertices.push_back(vertex);
    ++m_parts.back().vertexCount;
}

void WidgetMesh::JoinQuad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    m_indices.insert(m_indices.end(), {a, b, c, a, c, d});
    m_parts.back().indexCount += 6;
}

} // namespace Tervallo::inline Engine
