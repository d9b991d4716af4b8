/*
 * Collects the triangles of many widgets and draws them with few calls while keeping their order.
 * A caller names the look and indices with AddTriangles and then adds the vertices they refer to.
 * Flush uploads everything at once, draws run by run, and empties the lists for the next round,
 * while the shader programs stay. Textures are held as plain pointers, so they must live until
 * Flush.
 */
#include "engine/widgets/WidgetBatch.h"

#include "engine/render/Texture.h"

#include <fmt/core.h>

namespace Tervallo::inline Engine {
namespace {

constexpr std::string_view VERTEX_SHADER = R"(
layout(location = 0) in vec4 position;
layout(location = 1) in vec3 texturePointAndBand;
layout(location = 2) in vec4 color;
out vec3 v_place;
out vec4 v_color;
void main() {
    gl_Position = position;
    v_place = texturePointAndBand;
    v_color = color;
})";

// Colours are premultiplied, so the shine is multiplied by the pixel's alpha before mixing;
// without that it would light up see-through parts.
constexpr std::string_view FRAGMENT_SHADER = R"(
uniform sampler2D picture;
uniform vec4 shine;
in vec3 v_place;
in vec4 v_color;
out vec4 pixel;
void main() {
    pixel = v_color;
#if TEXTURED
    pixel *= texture(picture, v_place.xy);
#endif
#if SHINING
    pixel.rgb = mix(pixel.rgb, shine.rgb * pixel.a, shine.a * (1.0 - smoothstep(0.35, 1.0, abs(v_place.z))));
#endif
})";

} // namespace

// Must match Vertex and the shader's inputs: four floats of position, three for texture point and
// band place together, four of colour.
WidgetBatch::WidgetBatch() : m_mesh({{4}, {3}, {4}}, GpuMesh::Usage::Streamed) {}

void WidgetBatch::AddTriangles(const Look& look, std::span<const std::uint32_t> indices) {
    // Only neighbours with the same look are joined. Merging across a different look would change
    // which widget is drawn on top.
    if (m_runs.empty() || m_runs.back().look != look) {
        m_runs.push_back({look, m_indices.size(), 0});
    }
    m_runs.back().indexCount += indices.size();
    // With 8 vertices already gathered, indices 0, 1, 2 become 8, 9, 10. This is why the vertices
    // have to be added after their triangles.
    const auto first = static_cast<std::uint32_t>(m_vertices.size());
    for (const std::uint32_t index : indices) {
        m_indices.push_back(first + index);
    }
}

void WidgetBatch::Flush() {
    if (m_runs.empty()) {
        return;
    }
    m_mesh.Upload(m_vertices, m_indices);
    for (const Run& run : m_runs) {
        const GpuProgram& program = ProgramFor(run.look);
        program.Use();
        if (run.look.texture) {
            run.look.texture->Bind();
        }
        if (run.look.shine) {
            program.Set("shine", run.look.shine->ToVec4());
        }
        m_mesh.Draw(run.firstIndex, run.indexCount);
    }
    m_vertices.clear();
    m_indices.clear();
    m_runs.clear();
}

const GpuProgram& WidgetBatch::ProgramFor(const Look& look) {
    const std::size_t isTextured = look.texture ? 1 : 0;
    const std::size_t isShining = look.shine ? 1 : 0;
    // Slot 0 is plain, 1 textured, 2 shining, 3 both. Each program is built when first needed and
    // then kept.
    std::optional<GpuProgram>& program = m_programs[isTextured + 2 * isShining];
    if (!program) {
        // The shader goes in as an argument, so its braces are not read as format fields. Its text
        // begins with a line break, which ends the second #define.
        program.emplace(VERTEX_SHADER, fmt::format("#define TEXTURED {}\n#define SHINING {}{}", isTextured, isShining,
                                                   FRAGMENT_SHADER));
    }
    return *program;
}

} // namespace Tervallo::inline Engine
