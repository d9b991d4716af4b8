/*
 * Gathers quads in memory and draws them with one call. Add appends four corners and six indices;
 * Flush picks the program for the filter, uploads everything, draws it and empties the lists for
 * the next batch. All quads between two flushes therefore share one texture, one filter and one
 * view matrix, and they are drawn in the order in which they were added.
 */
#include "engine/render/QuadBatch.h"

namespace Tervallo::inline Engine {
namespace {

// The colour is flat because Add gives all four corners the same one, so there is nothing to
// interpolate.
constexpr std::string_view VERTEX_SHADER = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
uniform mat4 viewProjection;
out vec2 vUv;
flat out vec4 vColor;
void main() {
    gl_Position = viewProjection * vec4(position, 1.0);
    vUv = uv;
    vColor = color;
})";

// Texture and vertex colour are both multiplied as premultiplied values, alpha included, so the
// product is premultiplied as well.
constexpr std::string_view PLAIN_SHADER = R"(
uniform sampler2D picture;
in vec2 vUv;
flat in vec4 vColor;
out vec4 result;
void main() {
    result = texture(picture, vUv) * vColor;
})";

/// Finds which way the brightness changes, and blurs at right angles to that: along the edge, never across it.
constexpr std::string_view SMOOTH_EDGES_SHADER = R"(
uniform sampler2D picture;
uniform vec2 texel;
in vec2 vUv;
flat in vec4 vColor;
out vec4 result;
vec4 Near(vec2 offset) {
    return textureLod(picture, vUv + offset * texel, 0.0);
}
float Brightness(float x, float y) {
    return dot(Near(vec2(x, y)).rgb, vec3(0.3, 0.55, 0.15));
}
void main() {
    float rising = Brightness(0.5, 0.5) - Brightness(-0.5, -0.5);
    float falling = Brightness(0.5, -0.5) - Brightness(-0.5, 0.5);
    vec2 along = vec2(falling - rising, rising + falling);
    // The nearer an edge is to level or upright, the longer its steps, and the further the blur must reach.
    along = clamp(along / (4.0 * min(abs(along.x), abs(along.y)) + 0.08), -1.25, 1.25);
    result = (Near(along) + Near(-along)) * 0.5 * vColor;
})";

constexpr int DISC_SIDE = 64;

// One byte of coverage for each pixel, row by row. Columns 0 to 63 map to -1 to 1, so the
// outermost pixels lie at a distance of at least 1 and are empty, which keeps the disc from being
// cut off at the quad's edge. Within 0.35 it is solid; halfway down the slope, at 0.675, the value
// is about 127.
std::vector<std::uint8_t> SoftDiscPixels() {
    constexpr float SOLID_CORE = 0.35F;
    std::vector<std::uint8_t> pixels;
    for (int y = 0; y < DISC_SIDE; ++y) {
        for (int x = 0; x < DISC_SIDE; ++x) {
            const float distance = glm::length(Vec2(x, y) * (2.0F / (DISC_SIDE - 1)) - 1.0F);
            pixels.push_back(static_cast<std::uint8_t>(255 * (1 - glm::smoothstep(SOLID_CORE, 1.0F, distance))));
        }
    }
    return pixels;
}

} // namespace

// The sizes 3, 2 and 4 follow the order of the fields in Vertex and the locations in
// VERTEX_SHADER; all three must change together.
QuadBatch::QuadBatch()
    : m_mesh({{3}, {2}, {4}}, GpuMesh::Usage::Streamed),
      m_softDisc(Vec2i(DISC_SIDE), Texture::Format::Coverage, SoftDiscPixels()) {}

void QuadBatch::Add(Vec3 center, Vec3 right, Vec3 up, Color color) {
    // Read before the corners are added, since indices count from the start of the batch: the
    // second quad starts at 4 and uses 4, 5, 6 and 4, 6, 7. Its two triangles share the diagonal.
    const auto first = static_cast<std::uint32_t>(m_vertices.size());
    m_indices.insert(m_indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    m_vertices.insert(m_vertices.end(), {{center - right - up, {0, 1}, color},
                                         {center + right - up, {1, 1}, color},
                                         {center + right + up, {1, 0}, color},
                                         {center - right + up, {0, 0}, color}});
}

void QuadBatch::Flush(const Mat4& viewProjection, const Texture& texture, Filter filter) {
    std::optional<GpuProgram>& program = m_programs[filter];
    if (!program) {
        program.emplace(VERTEX_SHADER, filter == PLAIN ? PLAIN_SHADER : SMOOTH_EDGES_SHADER);
    }
    program->Use();
    program->Set("viewProjection", viewProjection);
    program->Set("texel", 1.0F / Vec2(texture.Size()));
    texture.Bind();
    m_mesh.Upload(m_vertices, m_indices);
    m_mesh.Draw();
    // The next Add must start again from index 0, or the quads just drawn would be drawn once
    // more.
    m_vertices.clear();
    m_indices.clear();
}

} // namespace Tervallo::inline Engine
