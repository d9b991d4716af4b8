// Collects textured quads and draws them in one go, blended as the caller has set.
#pragma once

#include "engine/math/Color.h"
#include "engine/render/GpuMesh.h"
#include "engine/render/GpuProgram.h"
#include "engine/render/Texture.h"

#include <array>
#include <optional>
#include <vector>

namespace Tervallo::inline Engine {

class QuadBatch {
public:
    enum Filter { PLAIN, SMOOTH_EDGES, FILTER_COUNT };

    QuadBatch();

    /// `right` and `up` reach from the centre to the edges. The colour is premultiplied; the texture's v = 0 is on top.
    void Add(Vec3 center, Vec3 right, Vec3 up, Color color);
    void Flush(const Mat4& viewProjection, const Texture& texture, Filter filter = PLAIN);

    [[nodiscard]] const Texture& SoftDisc() const { return m_softDisc; }

private:
    struct Vertex {
        Vec3 position;
        Vec2 uv;
        Color color;
    };

    /// Each is compiled when it is first needed.
    std::array<std::optional<GpuProgram>, FILTER_COUNT> m_programs;
    GpuMesh m_mesh;
    Texture m_softDisc;
    std::vector<Vertex> m_vertices;
    std::vector<std::uint32_t> m_indices;
};

} // namespace Tervallo::inline Engine
