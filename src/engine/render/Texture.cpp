/*
 * Allocates one-level OpenGL storage whose size stays fixed, then sends the pixels, the
 * constructor's first fill included, through Update, which binds the texture itself.
 */
#include "engine/render/Texture.h"

#include <GLES3/gl3.h>

#include <vector>

namespace Tervallo::inline Engine {

Texture::Texture(Vec2i size, Format format, std::span<const std::uint8_t> pixels) : m_size(size), m_format(format) {
    const bool isCoverage = format == Format::Coverage;
    glGenTextures(1, &m_texture);
    Bind();
    glTexStorage2D(GL_TEXTURE_2D, 1, isCoverage ? GL_R8 : GL_RGBA8, size.x, size.y);
    // Enlarging is linear by default, but shrinking would take the nearest texel.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    if (isCoverage) {
        for (const GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A}) {
            glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
        }
    }
    // Fresh storage holds undefined contents, so a clear texture needs zeros uploaded.
    if (pixels.empty()) {
        Update({}, size, std::vector<std::uint8_t>(static_cast<std::size_t>(size.x) * size.y * (isCoverage ? 1 : 4)));
    } else {
        Update({}, size, pixels);
    }
}

Texture::~Texture() {
    glDeleteTextures(1, &m_texture);
}

void Texture::Update(Vec2i position, Vec2i size, std::span<const std::uint8_t> pixels) {
    Bind();
    // At the default alignment of 4, a coverage row 5 pixels wide would be read as 8 bytes.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // OpenGL gets no length, so the span must hold size.x * size.y pixels, of one byte for
    // coverage and four otherwise.
    glTexSubImage2D(GL_TEXTURE_2D, 0, position.x, position.y, size.x, size.y,
                    m_format == Format::Coverage ? GL_RED : GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
}

void Texture::Bind() const {
    glBindTexture(GL_TEXTURE_2D, m_texture);
}

} // namespace Tervallo::inline Engine
