// Triangles in memory, before they go to the graphics card.
#pragma once

#include "engine/math/Color.h"

#include <cstdint>
#include <vector>

namespace Tervallo::inline Engine {

struct MeshData {
    struct Vertex {
        /// As a tone: the vertex's height in the world picks its colour from the material's gradient.
        static constexpr float BY_HEIGHT = -1;

        Vec3 position;
        Vec3 normal;
        Color color;
        /// Its place in the material's gradient, from 0 at the bottom to 1 at the top.
        float tone = BY_HEIGHT;
    };

    std::vector<Vertex> vertices;
    /// Three to a triangle, in either order: the normals tell which side is the outside.
    std::vector<std::uint32_t> indices;

    void Append(const MeshData& other, const Mat4& matrix, Color tint);
    /// Joins the vertices from `first` on, which lie in rows of `columns`, into a sheet.
    void JoinRows(std::size_t first, std::size_t columns);
    /// Gives each triangle vertices of its own and one normal, for a cut, faceted look.
    void Facet();
    /// Drops triangles without area, and turns the rest counter-clockwise as seen from outside.
    void OrientTriangles();
};

} // namespace Tervallo::inline Engine
