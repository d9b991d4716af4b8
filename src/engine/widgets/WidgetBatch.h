// Gathers the triangles of widgets, and draws each run that shares a texture in one call.
#pragma once

#include "engine/math/Color.h"
#include "engine/render/GpuMesh.h"
#include "engine/render/GpuProgram.h"

#include <array>
#include <optional>
#include <vector>

namespace Tervallo::inline Engine {

class Texture;

class WidgetBatch {
public:
    struct Vertex {
        Vec4 position; ///< In clip space.
        Vec2 texturePoint;
        float bandPlace; ///< Across the band of a shine, from -1 to 1.
        Vec4 color;      ///< Premultiplied.
    };
    struct Look {
        const Texture* texture = nullptr;
        std::optional<Color> shine{};

        bool operator==(const Look&) const = default;
    };

    WidgetBatch();

    /// Triangles whose indices count from the next vertex added.
    void AddTriangles(const Look& look, std::span<const std::uint32_t> indices);
    void AddVertex(const Vertex& vertex) { m_vertices.push_back(vertex); }
    /// Draws all that has been added.
    void Flush();

private:
    struct Run {
        Look look;
        std::size_t firstIndex;
        std::size_t indexCount;
    };

    /// Each look has a program that does no more than it must: without a graphics card every pixel counts.
    const GpuProgram& ProgramFor(const Look& look);

    std::vector<Vertex> m_vertices;
    std::vector<std::uint32_t> m_indices;
    std::vector<Run> m_runs;
    GpuMesh m_mesh;
    std::array<std::optional<GpuProgram>, 4> m_programs;
};

} // namespace Tervallo::inline Engine
