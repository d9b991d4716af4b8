// One of the game's two typefaces. Lengths are in font sizes, so that text is laid out alike at every window size.
#pragma once

#include "engine/base/EnumNames.h"
#include "engine/widgets/GlyphBitmap.h"

#include <memory>

namespace Tervallo::inline Engine {

enum class FontKind { Text, Title };
TERVALLO_ENUM_NAMES(FontKind, Text, Title)

using GlyphIndex = unsigned;

class Font {
public:
    /// Throws std::runtime_error when the font file cannot be read.
    explicit Font(FontKind kind);
    ~Font();

    [[nodiscard]] GlyphIndex GlyphOf(char32_t letter) const;
    [[nodiscard]] float Advance(GlyphIndex glyph) const;
    [[nodiscard]] float Kerning(GlyphIndex left, GlyphIndex right) const;
    [[nodiscard]] float CapHeight() const { return m_capHeight; }

    /// The glyph at `pixelSize` pixels to the font size.
    [[nodiscard]] GlyphBitmap Rasterize(GlyphIndex glyph, float pixelSize);

private:
    struct Face;

    std::unique_ptr<Face> m_face;
    float m_capHeight = 0;
};

} // namespace Tervallo::inline Engine
