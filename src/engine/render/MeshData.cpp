/*
 * Merges, joins and tidies lists of triangles. The vertex normals decide which side is the
 * outside, so Append and JoinRows need not care about the order of corners: OrientTriangles
 * settles it at the end. Facet calls it as well, because it derives new normals from that order.
 */
#include "engine/render/MeshData.h"

#include <glm/mat3x3.hpp>

#include <numeric>

namespace Tervallo::inline Engine {
namespace {

// Compared with the squared length of a cross product, which is twice the area: triangles of up to
// about 5e-8 square units count as empty.
constexpr float SMALLEST_SQUARED_AREA = 1e-14F;

/// Points to the side from which the triangle looks counter-clockwise. The world is left-handed.
Vec3 FaceDirection(Vec3 a, Vec3 b, Vec3 c) {
    return glm::cross(c - a, b - a);
}

} // namespace

void MeshData::Append(const MeshData& other, const Mat4& matrix, Color tint) {
    const auto first = static_cast<std::uint32_t>(vertices.size());
    // The inverse transpose keeps normals upright on stretched surfaces: with scale (2, 1, 1), the
    // direction (1, 1, 0) turns into (0.5, 1, 0). The matrix must have an inverse, so no scale may
    // be 0.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(matrix)));
    for (const Vertex& vertex : other.vertices) {
        vertices.push_back({matrix * Vec4(vertex.position, 1), glm::normalize(normalMatrix * vertex.normal),
                            vertex.color * tint, vertex.tone});
    }
    for (const std::uint32_t index : other.indices) {
        indices.push_back(first + index);
    }
}

void MeshData::JoinRows(std::size_t first, std::size_t columns) {
    // Two rows of three from 0 give squares at corners 0 and 1. Corner 0 yields the triangles 0,
    // 1, 4 and 0, 4, 3. The last corner of a row is skipped, as it has no neighbour to its right.
    for (std::size_t corner = first; corner + columns + 1 < vertices.size(); ++corner) {
        if ((corner - first + 1) % columns != 0) {
            const auto here = static_cast<std::uint32_t>(corner);
            const auto above = static_cast<std::uint32_t>(corner + columns);
            indices.insert(indices.end(), {here, here + 1, above + 1, here, above + 1, above});
        }
    }
}

void MeshData::Facet() {
    // Has to come first: it drops empty triangles, whose direction could not be normalized, and
    // makes FaceDirection point outwards.
    OrientTriangles();
    std::vector<Vertex> corners;
    corners.reserve(indices.size());
    for (std::size_t i = 0; i < indices.size(); i += 3) {
        const Vec3 normal = glm::normalize(FaceDirection(
            vertices[indices[i]].position, vertices[indices[i + 1]].position, vertices[indices[i + 2]].position));
        for (std::size_t corner = i; corner < i + 3; ++corner) {
            corners.emplace_back(vertices[indices[corner]]).normal = normal;
        }
    }
    vertices = std::move(corners);
    // Each corner now has its own vertex, in order, so the indices simply count up.
    std::iota(indices.begin(), indices.end(), 0);
}

void MeshData::OrientTriangles() {
    std::vector<std::uint32_t> oriented;
    oriented.reserve(indices.size());
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        const Vertex& a = vertices.at(indices[i]);
        const Vertex& b = vertices.at(indices[i + 1]);
        const Vertex& c = vertices.at(indices[i + 2]);
        const Vec3 face = FaceDirection(a.position, b.position, c.position);
        if (LengthSquared(face) > SMALLEST_SQUARED_AREA) {
            const bool isInsideOut = glm::dot(face, a.normal + b.normal + c.normal) < 0;
            // As a number, isInsideOut is 0 or 1, and swaps the last two corners when it is 1: i,
            // i + 2, i + 1.
            oriented.insert(oriented.end(), {indices[i], indices[i + 1 + isInsideOut], indices[i + 2 - isInsideOut]});
        }
    }
    indices = std::move(oriented);
}

} // namespace Tervallo::inline Engine
