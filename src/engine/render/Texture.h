// A picture on the graphics card, filtered linearly and clamped at its edges. Its first row of pixels lies at v = 0.
#pragma once

#include "engine/math/Math.h"

#include <cstdint>
#include <span>

namespace Tervallo::inline Engine {

class Texture {
public:
    enum class Format {
        Premultiplied, ///< Four bytes a pixel: red, green and blue already multiplied by the alpha that follows.
        Coverage,      ///< One byte a pixel, which shaders read in all four channels: premultiplied white.
    };

    /// Rows are tightly packed. Without pixels the texture is clear.
    Texture(Vec2i size, Format format, std::span<const std::uint8_t> pixels = {});
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    /// Replaces a rectangle of pixels. It leaves this texture bound, as making one does.
    void Update(Vec2i position, Vec2i size, std::span<const std::uint8_t> pixels);
    void Bind() const;

    [[nodiscard]] Vec2i Size() const { return m_size; }

private:
    friend class RenderTarget;

    Vec2i m_size;
    Format m_format;
    unsigned m_texture = 0;
};

} // namespace Tervallo::inline Engine
