// Lines in a plane, from which solid shapes are made. A closed outline does not repeat its first point.
#pragma once

#include "engine/math/Math.h"

#include <cstdint>
#include <span>
#include <vector>

namespace Tervallo::inline Engine::Outline {

struct Point {
    Vec2 position;
    Vec2 normal; ///< To the right of the line's direction: outwards, for a counter-clockwise outline.
    Vec2 miter;  ///< How far the point moves when both of its edges move out by 1.
};

/// Positive for a counter-clockwise outline.
[[nodiscard]] float SignedArea(std::span<const Vec2> outline);
[[nodiscard]] bool CrossesItself(std::span<const Vec2> outline);

/// Gentle bends share one normal and so look round; a sharp corner comes twice, once for each of its edges.
[[nodiscard]] std::vector<Point> WithNormals(std::span<const Vec2> line, bool isClosed);

/// Fills a counter-clockwise outline: three indices into it for each triangle.
[[nodiscard]] std::vector<std::uint32_t> Triangulate(std::span<const Vec2> outline);

/// Cuts off every corner, `passes` times over. The ends of an open line stay where they are.
template <class Vector>
[[nodiscard]] std::vector<Vector> Smoothed(std::vector<Vector> line, int passes, bool isClosed) {
    for (int pass = 0; pass < passes; ++pass) {
        std::vector<Vector> cut;
        const std::size_t edges = isClosed ? line.size() : line.size() - 1;
        for (std::size_t i = 0; i < edges; ++i) {
            const Vector& next = line[(i + 1) % line.size()];
            cut.insert(cut.end(), {Lerp(line[i], next, 0.25F), Lerp(line[i], next, 0.75F)});
        }
        if (!isClosed) {
            cut.front() = line.front();
            cut.back() = line.back();
        }
        line = std::move(cut);
    }
    return line;
}

} // namespace Tervallo::inline Engine::Outline
