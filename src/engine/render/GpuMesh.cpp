/*
 * Owns a vertex array with one vertex buffer and one index buffer. The constructor fixes the
 * layout of a vertex, UploadBytes replaces the contents of both buffers, and Draw renders a range
 * of the indices as triangles. Uploading also settles the width of the indices, which Draw relies
 * on, so it has to come first. All of it, the destructor included, needs the GL context to be
 * current.
 */
#include "engine/render/GpuMesh.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <numeric>
#include <vector>

namespace Tervallo::inline Engine {
namespace {

/// GL takes places inside a buffer as pointers.
const void* BufferOffset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes); // NOLINT(performance-no-int-to-ptr)
}

struct NumberFormat {
    GLenum type;
    int bytes;
};

NumberFormat FormatOf(GpuMesh::Attribute attribute) {
    // Indexed by the value of Number, so the order here must match that enum.
    constexpr std::array FORMATS{NumberFormat{GL_FLOAT, 4}, NumberFormat{GL_SHORT, 2},
                                 NumberFormat{GL_UNSIGNED_BYTE, 1}};
    return FORMATS.at(static_cast<std::size_t>(attribute.number));
}

int ByteCount(GpuMesh::Attribute attribute) {
    return attribute.count * FormatOf(attribute).bytes;
}

} // namespace

GpuMesh::GpuMesh(std::initializer_list<Attribute> attributes, Usage usage) : m_usage(usage) {
    glGenVertexArrays(1, &m_vertexArray);
    glGenBuffers(1, &m_vertexBuffer);
    glGenBuffers(1, &m_indexBuffer);
    glBindVertexArray(m_vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, m_vertexBuffer);
    // The vertex array remembers this binding, so it has to be bound before the index buffer is.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_indexBuffer);

    // Attributes are packed without gaps: three floats and four bytes make a stride of 16, with
    // the bytes at offset 12.
    const int stride = std::transform_reduce(attributes.begin(), attributes.end(), 0, std::plus(), ByteCount);
    GLuint location = 0;
    std::size_t offset = 0;
    for (const Attribute& attribute : attributes) {
        glEnableVertexAttribArray(location);
        // Locations count up from 0 in the order of the list, which the shader's inputs must
        // follow. Whole numbers are normalized: a byte of 255 arrives as 1.0.
        glVertexAttribPointer(location++, attribute.count, FormatOf(attribute).type, attribute.number != Number::Float,
                              stride, BufferOffset(offset));
        offset += static_cast<std::size_t>(ByteCount(attribute));
    }
}

GpuMesh::~GpuMesh() {
    glDeleteVertexArrays(1, &m_vertexArray);
    glDeleteBuffers(1, &m_vertexBuffer);
    glDeleteBuffers(1, &m_indexBuffer);
}

void GpuMesh::UploadBytes(std::span<const std::byte> vertices, std::span<const std::uint32_t> indices) {
    const GLenum usage = m_usage == Usage::Static ? GL_STATIC_DRAW : GL_STREAM_DRAW;
    // Brings this mesh's index buffer with it. Without this the indices would go into the buffer
    // of whichever vertex array was bound last.
    glBindVertexArray(m_vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, m_vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size()), vertices.data(), usage);
    m_indexCount = indices.size();
    // Without a graphics card the buffers are main memory, and a mesh that stays is seldom too large for short
    // indices. Streamed meshes change every frame, and are not worth the conversion.
    m_isShortIndexed = m_usage == Usage::Static &&
                       std::ranges::all_of(indices, [](std::uint32_t index) { return index <= UINT16_MAX; });
    // One index above 65535 is enough to keep the whole mesh on 32 bits. This is decided anew with
    // each upload.
    if (m_isShortIndexed) {
        const std::vector<std::uint16_t> shortIndices(indices.begin(), indices.end());
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(std::span(shortIndices).size_bytes()),
                     shortIndices.data(), usage);
    } else {
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size_bytes()), indices.data(), usage);
    }
}

void GpuMesh::Draw(std::size_t firstIndex, std::size_t indexCount) const {
    glBindVertexArray(m_vertexArray);
    const std::size_t indexSize = m_isShortIndexed ? sizeof(std::uint16_t) : sizeof(std::uint32_t);
    // The start is given in indices but GL wants bytes: index 6 lies at byte 12 with short
    // indices, and at 24 with long ones.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indexCount),
                   m_isShortIndexed ? GL_UNSIGNED_SHORT : GL_UNSIGNED_INT, BufferOffset(firstIndex * indexSize));
}

} // namespace Tervallo::inline Engine
