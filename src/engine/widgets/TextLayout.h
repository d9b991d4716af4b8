// Breaks text into lines and places its glyphs in a rectangle, in the rectangle's units.
// A line is one font size high with its capitals in the middle, so that numbers and titles sit centred on a button.
#pragma once

#include "engine/widgets/Font.h"
#include "engine/widgets/Markup.h"

#include <span>

namespace Tervallo::inline Engine {

enum class TextAlign { Left, Center, Right };
TERVALLO_ENUM_NAMES(TextAlign, Left, Center, Right)

enum class VerticalAlign { Bottom, Middle, Top };
TERVALLO_ENUM_NAMES(VerticalAlign, Bottom, Middle, Top)

struct TextStyle {
    float size = 48;
    TextAlign align = TextAlign::Center;
    VerticalAlign verticalAlign = VerticalAlign::Middle;
    bool wraps = false;
    float letterSpacing = 0;
};

struct PlacedGlyph {
    GlyphIndex glyph;
    Vec2 origin; ///< On the baseline.
    std::optional<Color> color;
};

struct TextLayout {
    float size = 0; ///< The style's, or less where the text would not fit.
    std::vector<PlacedGlyph> glyphs;
    Vec2 end; ///< Where the next letter would go.
};

/// A side of the rectangle that has no length sets no limit.
[[nodiscard]] TextLayout LayOutText(std::span<const MarkedLetter> text, const Font& font, const TextStyle& style,
                                    Rect rect);

} // namespace Tervallo::inline Engine
