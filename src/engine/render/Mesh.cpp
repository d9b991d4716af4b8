/*
 * Turns a recipe for triangles into a mesh on the graphics card, as late as possible. Declare or
 * the constructor stores the recipe in m_build, Prepare runs it once and keeps the bounds and
 * opacity, and Upload packs the result and then frees it. The summary outlives the triangles, so
 * Bounds and IsSeeThrough never cause a second build.
 */
#include "engine/render/Mesh.h"

#include "engine/content/Settings.h"
#include "engine/render/GpuMesh.h"
#include "engine/render/MeshPart.h"

#include <glm/ext/vector_int4_sized.hpp>
#include <glm/ext/vector_uint4_sized.hpp>
#include <glm/gtc/packing.hpp>

namespace Tervallo::inline Engine {
namespace {

/// Little more than half the size of a vertex of floats. Without a graphics card, the course's meshes are main memory.
struct PackedVertex {
    // 12 + 8 + 4 = 24 bytes, against 44 for eleven floats.
    Vec3 position;
    glm::i16vec4 normalAndTone;
    glm::u8vec4 color;
};
// Must follow the fields of PackedVertex in order, type and count.
constexpr std::initializer_list<GpuMesh::Attribute> PACKED_ATTRIBUTES{
    {3}, {4, GpuMesh::Number::SignedShort}, {4, GpuMesh::Number::Byte}};

std::vector<PackedVertex> Pack(const std::vector<MeshData::Vertex>& vertices) {
    std::vector<PackedVertex> packed;
    packed.reserve(vertices.size());
    for (const MeshData::Vertex& vertex : vertices) {
        // Packing clamps the tone to -1 to 1. BY_HEIGHT, which is -1, becomes -32767, and the
        // shader reads exactly -1 again.
        packed.push_back({vertex.position, glm::packSnorm<glm::int16>(Vec4(vertex.normal, vertex.tone)),
                          glm::packUnorm<glm::uint8>(vertex.color.ToVec4())});
    }
    return packed;
}

} // namespace

// Leaves m_build empty, so Declare has to run before anything asks for the triangles.
Mesh::Mesh() = default;

Mesh::Mesh(std::function<MeshData()> build) : m_build(std::move(build)) {}

// Defined here because destroying the unique_ptr needs the whole GpuMesh, which the header only
// announces.
Mesh::~Mesh() = default;

void Mesh::Declare(Settings& settings) {
    std::vector<MeshPart> parts;
    settings.Required("parts", parts);
    settings.Check(!parts.empty(), "parts", "needs at least one shape");
    m_build = [parts = std::move(parts)] {
        MeshData data;
        for (const MeshPart& part : parts) {
            part.AppendTo(data);
        }
        return data;
    };
}

const Mesh::Summary& Mesh::Prepare() const {
    if (!m_summary) {
        // If building throws, m_summary stays empty and the next call tries again.
        m_data = Build();
        Summary& summary = m_summary.emplace(Summary{});
        for (const MeshData::Vertex& vertex : m_data.vertices) {
            summary.bounds.Include(vertex.position);
            summary.isSeeThrough |= vertex.color.a < 1;
        }
    }
    return *m_summary;
}

void Mesh::Upload() const {
    if (!m_gpuMesh) {
        // Fills m_data, or finds it still there from an earlier call to Bounds or IsSeeThrough.
        Prepare();
        m_data.OrientTriangles();
        m_gpuMesh = std::make_unique<GpuMesh>(PACKED_ATTRIBUTES, GpuMesh::Usage::Static);
        m_gpuMesh->Upload(Pack(m_data.vertices), m_data.indices);
        m_data = {};
    }
}

void Mesh::Draw() const {
    Upload();
    m_gpuMesh->Draw();
}

} // namespace Tervallo::inline Engine
