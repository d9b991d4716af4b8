// The glyphs that have been shown, kept in textures. Each is drawn for the size at which it appears, at nearly two
// texels to a pixel, so that text is sharp at any window size and wherever it falls between pixels. Sizes come in
// steps, so that text which swells, or comes closer in the world, needs only a few.
#pragma once

#include "engine/widgets/Font.h"

#include <array>
#include <optional>
#include <unordered_map>

namespace Tervallo::inline Engine {

class Texture;

class GlyphAtlas {
public:
    struct Glyph {
        const Texture* texture = nullptr; ///< Null for one that draws nothing.
        Rect box{};                       ///< In font sizes, from its origin.
        Rect textureBox{};
    };

    GlyphAtlas();
    ~GlyphAtlas();

    [[nodiscard]] Font& GetFont(FontKind kind);
    /// `shownSize` is the font size in pixels; `outline` is a share of it.
    [[nodiscard]] const Glyph& Find(FontKind font, GlyphIndex index, float shownSize, float outline);
    /// Starts afresh when many sizes have piled up, as after resizing the window. Call it while no Glyph is in use.
    void Trim();

private:
    [[nodiscard]] Glyph Store(const GlyphBitmap& bitmap, float pixelSize);

    std::array<std::optional<Font>, 2> m_fonts;
    std::unordered_map<std::uint64_t, Glyph> m_glyphs;
    std::vector<std::unique_ptr<Texture>> m_pages;
    Vec2i m_cursor; ///< The last page is filled in rows.
    int m_rowHeight = 0;
};

} // namespace Tervallo::inline Engine
