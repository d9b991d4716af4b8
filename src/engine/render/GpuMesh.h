// Vertices and triangle indices on the graphics card.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>

namespace Tervallo::inline Engine {

class GpuMesh {
public:
    enum class Usage { Static, Streamed };

    /// The shader sees a SignedShort as a fraction from -1 to 1, and a Byte as one from 0 to 1.
    enum class Number { Float, SignedShort, Byte };
    struct Attribute {
        int count;
        Number number = Number::Float;
    };

    /// A vertex holds the attributes at shader locations 0, 1, ..., without gaps.
    GpuMesh(std::initializer_list<Attribute> attributes, Usage usage);
    ~GpuMesh();
    GpuMesh(const GpuMesh&) = delete;
    GpuMesh& operator=(const GpuMesh&) = delete;

    /// Replaces the contents. `vertices` is a vector, an array or a span of vertex records.
    template <class Vertices>
    void Upload(const Vertices& vertices, std::span<const std::uint32_t> indices) {
        UploadBytes(std::as_bytes(std::span(vertices)), indices);
    }

    /// Draws all triangles, or those of a run of indices, with the program in use.
    void Draw() const { Draw(0, m_indexCount); }
    void Draw(std::size_t firstIndex, std::size_t indexCount) const;

private:
    void UploadBytes(std::span<const std::byte> vertices, std::span<const std::uint32_t> indices);

    Usage m_usage;
    unsigned m_vertexArray = 0;
    unsigned m_vertexBuffer = 0;
    unsigned m_indexBuffer = 0;
    std::size_t m_indexCount = 0;
    bool m_isShortIndexed = false; ///< Kept as 16-bit indices.
};

} // namespace Tervallo::inline Engine
