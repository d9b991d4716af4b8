// A glyph as pixels, and the outline around it.
#pragma once

#include "engine/math/Math.h"

#include <cstdint>
#include <vector>

namespace Tervallo::inline Engine {

struct GlyphBitmap {
    Vec2i corner; ///< The lower left one, in pixels from the glyph's origin.
    Vec2i size;
    std::vector<std::uint8_t> coverage; ///< From the top row down.

    /// All that lies within that many pixels of the glyph. It is measured on the pixels, because stroking the font's
    /// curves turns small holes, like those of an 8, inside out once the stroke is wider than they are.
    [[nodiscard]] GlyphBitmap Grown(float pixels) const;
};

} // namespace Tervallo::inline Engine
