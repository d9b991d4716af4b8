/*
 * Finds a glyph by font, index, size step and outline step, and draws it on the first request.
 * Store packs the new bitmap into the last page from left to right, then in a new row, then on a
 * new page. Glyphs point into the pages, so the references that Find returns hold until Trim.
 */
#include "engine/widgets/GlyphAtlas.h"

#include "engine/render/Texture.h"

#include <algorithm>
#include <cmath>

namespace Tervallo::inline Engine {
namespace {

constexpr int PAGE_SIDE = 1024;
constexpr std::size_t MOST_PAGES = 12;
/// Clear texels between glyphs; a quad takes in one of them, over which its edge fades.
constexpr int GAP = 2;

constexpr float STEPS_PER_OCTAVE = 3;
constexpr float OVERSAMPLING = 1.6F;
constexpr float SMALLEST_SIZE = 16;
constexpr float LARGEST_OVERSAMPLED_SIZE = 256;
constexpr float LARGEST_SIZE = 400;
constexpr float OUTLINE_STEPS = 256;

// Rounds up to a third of an octave: 20 pixels become 32 with oversampling, which is step 15, and
// Find turns that back into 32.
int SizeStep(float shownSize) {
    const float wanted = std::max(shownSize, std::min(shownSize * OVERSAMPLING, LARGEST_OVERSAMPLED_SIZE));
    return static_cast<int>(std::ceil(std::log2(std::clamp(wanted, SMALLEST_SIZE, LARGEST_SIZE)) * STEPS_PER_OCTAVE));
}

} // namespace

GlyphAtlas::GlyphAtlas() = default;

GlyphAtlas::~GlyphAtlas() = default;

Font& GlyphAtlas::GetFont(FontKind kind) {
    std::optional<Font>& font = m_fonts.at(static_cast<std::size_t>(kind));
    return font ? *font : font.emplace(kind);
}

const GlyphAtlas::Glyph& GlyphAtlas::Find(FontKind font, GlyphIndex index, float shownSize, float outline) {
    const auto sizeStep = static_cast<std::uint8_t>(SizeStep(shownSize));
    // Label allows an outline of half the size at most, which is step 128 and fits the byte that
    // the key has for it.
    const auto outlineStep = static_cast<std::uint8_t>(std::lround(outline * OUTLINE_STEPS));
    const std::uint64_t key =
        std::uint64_t{index} << 24 | static_cast<unsigned>(font) << 16 | sizeStep << 8 | outlineStep;
    const auto [entry, isNew] = m_glyphs.try_emplace(key);
    if (isNew) {
        const float pixelSize = std::exp2(static_cast<float>(sizeStep) / STEPS_PER_OCTAVE);
        GlyphBitmap bitmap = GetFont(font).Rasterize(index, pixelSize);
        if (outlineStep > 0) {
            bitmap = bitmap.Grown(pixelSize * static_cast<float>(outlineStep) / OUTLINE_STEPS);
        }
        // A glyph without pixels is kept too, so that a space is not rasterized again each time.
        entry->second = Store(bitmap, pixelSize);
    }
    return entry->second;
}

void GlyphAtlas::Trim() {
    if (m_pages.size() > MOST_PAGES) {
        // Both go together, since the glyphs point to the pages. The cursor may stay: Store resets
        // it when there is no page.
        m_glyphs.clear();
        m_pages.clear();
    }
}

GlyphAtlas::Glyph GlyphAtlas::Store(const GlyphBitmap& bitmap, float pixelSize) {
    const Vec2i needed = bitmap.size + GAP;
    // A page is filled from GAP onwards, so 1022 texels, gap included, are the most that fit.
    if (bitmap.coverage.empty() || std::max(needed.x, needed.y) > PAGE_SIDE - GAP) {
        return {};
    }
    if (m_cursor.x + needed.x > PAGE_SIDE) {
        m_cursor = {GAP, m_cursor.y + m_rowHeight};
        m_rowHeight = 0;
    }
    if (m_pages.empty() || m_cursor.y + needed.y > PAGE_SIDE) {
        m_pages.push_back(std::make_unique<Texture>(Vec2i(PAGE_SIDE), Texture::Format::Coverage));
        m_cursor = Vec2i(GAP);
        m_rowHeight = 0;
    }
    m_pages.back()->Update(m_cursor, bitmap.size, bitmap.coverage);

    // One clear texel is taken in on each side. A 10 by 12 bitmap at (2, 2) gives a 12 by 14 quad
    // whose lower left is (1, 15); the height is negative because texture rows run down.
    const Vec2 size = bitmap.size + 2;
    const Vec2 lowerLeft = Vec2(m_cursor - 1) + Vec2(0, size.y);
    m_cursor.x += needed.x;
    m_rowHeight = std::max(m_rowHeight, needed.y);
    return {m_pages.back().get(),
            {Vec2(bitmap.corner - 1) / pixelSize, size / pixelSize},
            {lowerLeft / float{PAGE_SIDE}, Vec2(size.x, -size.y) / float{PAGE_SIDE}}};
}

} // namespace Tervallo::inline Engine
