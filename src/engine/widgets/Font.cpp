/*
 * Opens one font file through FreeType and answers questions about its glyphs. Advance and Kerning
 * ask for unscaled font units and divide them by the units per em, so a size that Rasterize has
 * set does not alter them.
 */
#include "engine/widgets/Font.h"

#include "engine/base/BuildInfo.h"
#include "engine/base/Owned.h"

#include <freetype/freetype.h>
#include <freetype/ftadvanc.h>

#include <cmath>
#include <stdexcept>

namespace Tervallo::inline Engine {
namespace {

/// The font library counts in 64ths of a pixel.
FT_F26Dot6 ToFixed(float pixels) {
    return std::lround(pixels * 64);
}

} // namespace

struct Font::Face {
    [[nodiscard]] float ToSizes(FT_Pos units) const {
        return static_cast<float>(units) / static_cast<float>(face->units_per_EM);
    }

    // The order matters: members are destroyed from the last up, and a face must go before the
    // library that it came from.
    Owned<FT_LibraryRec_, FT_Done_FreeType> library;
    Owned<FT_FaceRec, FT_Done_Face> face;
};

Font::Font(FontKind kind) : m_face(std::make_unique<Face>()) {
    const char* path = kind == FontKind::Title ? BuildInfo::TITLE_FONT : BuildInfo::TEXT_FONT;
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    const bool isOpen = FT_Init_FreeType(&library) == 0 && FT_New_Face(library, path, 0, &face) == 0;
    // Both handles get owners before the check, so that the throw below still releases whatever
    // was opened.
    m_face->library.reset(library);
    m_face->face.reset(face);
    if (!isOpen || FT_Load_Char(face, 'H', FT_LOAD_NO_SCALE) != 0) {
        throw std::runtime_error(std::string("The font cannot be read: ") + path);
    }
    // The top of an H above the baseline: 1400 units of 2000 to the em give 0.7.
    m_capHeight = m_face->ToSizes(face->glyph->metrics.horiBearingY);
}

Font::~Font() = default;

GlyphIndex Font::GlyphOf(char32_t letter) const {
    return FT_Get_Char_Index(m_face->face.get(), letter);
}

float Font::Advance(GlyphIndex glyph) const {
    FT_Fixed advance = 0;
    FT_Get_Advance(m_face->face.get(), glyph, FT_LOAD_NO_SCALE, &advance);
    return m_face->ToSizes(advance);
}

float Font::Kerning(GlyphIndex left, GlyphIndex right) const {
    FT_Vector kerning{};
    FT_Get_Kerning(m_face->face.get(), left, right, FT_KERNING_UNSCALED, &kerning);
    return m_face->ToSizes(kerning.x);
}

GlyphBitmap Font::Rasterize(GlyphIndex glyph, float pixelSize) {
    FT_Face face = m_face->face.get();
    // A width of 0 means the same as the height, and a resolution of 0 means 72 dpi, where a point
    // is a pixel.
    if (FT_Set_Char_Size(face, 0, ToFixed(pixelSize), 0, 0) != 0 ||
        FT_Load_Glyph(face, glyph, FT_LOAD_NO_HINTING | FT_LOAD_RENDER) != 0) {
        return {};
    }
    const FT_Bitmap& drawn = face->glyph->bitmap;
    const Vec2i size(drawn.width, drawn.rows);
    // FreeType gives the top edge: a top of 10 with 12 rows puts the lower edge at -2.
    GlyphBitmap bitmap{{face->glyph->bitmap_left, face->glyph->bitmap_top - size.y}, size, {}};
    bitmap.coverage.reserve(static_cast<std::size_t>(size.x) * size.y);
    for (std::ptrdiff_t row = 0; row < size.y; ++row) {
        // Rows may be padded, so the source moves on by its pitch while the copy is packed
        // tightly.
        const std::uint8_t* first = drawn.buffer + row * drawn.pitch;
        bitmap.coverage.insert(bitmap.coverage.end(), first, first + size.x);
    }
    return bitmap;
}

} // namespace Tervallo::inline Engine
