// The triangles of one graphic, in its node's space. It is refilled for each graphic, and keeps its memory.
#pragma once

#include "engine/widgets/Gradient.h"

#include <cstdint>
#include <span>
#include <vector>

namespace Tervallo::inline Engine {

class Camera;
class GlyphAtlas;
class Texture;

class WidgetMesh {
public:
    struct Vertex {
        Vec2 position;
        Vec2 texturePoint;
        Color color;
    };
    /// A run of vertices with one texture or none. Its indices count from its first vertex.
    struct Part {
        const Texture* texture;
        bool isOutline;
        std::size_t firstVertex;
        std::size_t vertexCount;
        std::size_t firstIndex;
        std::size_t indexCount;
    };

    explicit WidgetMesh(GlyphAtlas& glyphs) : m_glyphs(glyphs) {}

    void Begin(Rect area, float pixelsPerUnit);
    /// The rectangle to fill, and how large it is shown.
    [[nodiscard]] Rect Area() const { return m_area; }
    [[nodiscard]] float PixelsPerUnit() const { return m_pixelsPerUnit; }
    [[nodiscard]] GlyphAtlas& Glyphs() const { return m_glyphs; }

    void AddQuad(Rect quad, const Texture& texture, Rect textureBox, const Gradient& colors);
    /// A rounded rectangle, or with a stroke width only its rim. Its edges fade over one pixel.
    void AddPanel(Rect panel, float cornerRadius, float strokeWidth, const Gradient& colors);
    /// What has been added so far is an outline around the rest: it alone casts the shadow, and it takes no shine.
    void EndOutline();
    /// The area shows this camera's picture.
    void ShowCamera(const Camera& camera) { m_camera = &camera; }

    [[nodiscard]] std::span<const Part> Parts() const { return m_parts; }
    [[nodiscard]] std::span<const Vertex> VerticesOf(const Part& part) const;
    [[nodiscard]] std::span<const std::uint32_t> IndicesOf(const Part& part) const;
    [[nodiscard]] const Camera* ShownCamera() const { return m_camera; }

private:
    /// Returns the index that the next vertex gets.
    std::uint32_t ContinuePart(const Texture* texture);
    void AddVertex(const Vertex& vertex);
    void JoinQuad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d);

    GlyphAtlas& m_glyphs;
    Rect m_area;
    float m_pixelsPerUnit = 1;
    std::vector<Vertex> m_vertices;
    std::vector<std::uint32_t> m_indices;
    std::vector<Part> m_parts;
    const Camera* m_camera = nullptr;
};

} // namespace Tervallo::inline Engine
