/*
 * Fits text into a rectangle by measuring first and placing last. SetLetters sets the whole text
 * once as a single line, in font sizes, so a change of scale only calls for BreakLines with a new
 * limit. LayOutText repeats that at shrinking scales until the result fits well enough, then turns
 * lines into glyph origins from the top down. Letters keep the indices of the marked text, which
 * is how each glyph gets its colour.
 */
#include "engine/widgets/TextLayout.h"

#include <algorithm>
#include <limits>

namespace Tervallo::inline Engine {
namespace {

constexpr float LINE_PITCH = 1.18F;
constexpr float SHRINK_STEP = 0.96F;
/// A word that is too long for a line shrinks the text this far; beyond that it is broken instead.
constexpr float SMALLEST_UNBROKEN_SCALE = 0.7F;
constexpr float SMALLEST_WRAPPED_SCALE = 0.1F;
constexpr float NO_LIMIT = std::numeric_limits<float>::infinity();

/// A letter's place along the whole text set as one line, in font sizes.
struct SetLetter {
    char32_t letter;
    GlyphIndex glyph;
    float left;
    float right;
};

struct Line {
    std::size_t begin;
    std::size_t end;
    float width;
};

std::vector<SetLetter> SetLetters(std::span<const MarkedLetter> text, const Font& font, float letterSpacing) {
    std::vector<SetLetter> letters;
    letters.reserve(text.size());
    for (const MarkedLetter& marked : text) {
        const GlyphIndex glyph = font.GlyphOf(marked.letter);
        const float left =
            letters.empty() ? 0 : letters.back().right + letterSpacing + font.Kerning(letters.back().glyph, glyph);
        letters.push_back({marked.letter, glyph, left, left + font.Advance(glyph)});
    }
    return letters;
}

std::vector<Line> BreakLines(std::span<const SetLetter> letters, float widthLimit, bool breaksWords) {
    std::vector<Line> lines;
    std::size_t begin = 0;
    std::size_t lastSpace = 0;
    const auto endLine = [&](std::size_t end, std::size_t next) {
        // An empty line, as between two line feeds, has no letters to measure and gets width 0.
        lines.push_back({begin, end, end > begin ? letters[end - 1].right - letters[begin].left : 0});
        begin = next;
    };
    const auto overflows = [&](std::size_t index) { return letters[index].right - letters[begin].left > widthLimit; };

    for (std::size_t index = 0; index < letters.size(); ++index) {
        if (letters[index].letter == U'\n') {
            endLine(index, index + 1);
        } else if (letters[index].letter == U' ') {
            lastSpace = index;
        } else if (lastSpace > begin && overflows(index)) {
            endLine(lastSpace, lastSpace + 1);
        } else if (breaksWords && index > begin && overflows(index)) {
            endLine(index, index);
        }
    }
    // Closes the last line even when the text is empty, so there is at least one line, which
    // Extent needs for its maximum and its count less one.
    endLine(letters.size(), letters.size());
    return lines;
}

/// In font sizes.
Vec2 Extent(std::span<const Line> lines) {
    // Three lines are 1 + 2 * 1.18 = 3.36 font sizes high.
    return {std::ranges::max(lines, {}, &Line::width).width, 1 + static_cast<float>(lines.size() - 1) * LINE_PITCH};
}

/// Both kinds of alignment run from the low edge over the middle to the high edge.
template <class Align>
float ShareOfSlack(Align align) {
    // Relies on the order of the enumerators: 0, 1 and 2 become 0, 0.5 and 1.
    return static_cast<float>(align) / 2;
}

} // namespace

TextLayout LayOutText(std::span<const MarkedLetter> text, const Font& font, const TextStyle& style, Rect rect) {
    // Spacing is turned into font sizes, so it shrinks together with the text.
    const std::vector<SetLetter> letters = SetLetters(text, font, style.letterSpacing / style.size);
    const Vec2 room(rect.size.x > 0 ? rect.size.x : NO_LIMIT, rect.size.y > 0 ? rect.size.y : NO_LIMIT);

    TextLayout layout;
    std::vector<Line> lines;
    for (float scale = 1;; scale *= SHRINK_STEP) {
        const float size = style.size * scale;
        // A smaller size makes the line longer in font sizes, so more words fit on it. Words may
        // be broken from the tenth try on, where 0.96 to the ninth power is about 0.69.
        lines = BreakLines(letters, style.wraps ? room.x / size : NO_LIMIT, scale < SMALLEST_UNBROKEN_SCALE);
        const Vec2 largest = room / Extent(lines);
        layout.size = std::min({size, largest.x, largest.y});
        // Unwrapped lines do not depend on the size, so one pass gives the exact fit. Wrapped text
        // is accepted once it fits better than the next try could: at 50, a fit of 49 beats the
        // coming 48, but one of 47 means another round. The lower bound ends the loop in the
        // remaining cases.
        if (!style.wraps || layout.size > size * SHRINK_STEP || scale < SMALLEST_WRAPPED_SCALE) {
            break;
        }
    }

    const float height = Extent(lines).y * layout.size;
    // For a rectangle of no height the slack is minus the text's height, so middle alignment
    // centres the text on the rectangle's position. The same holds for the width below.
    const float top = rect.position.y + (rect.size.y - height) * ShareOfSlack(style.verticalAlign) + height;
    // With capitals 0.7 high the baseline lies 0.85 below the top, so they fill 0.15 to 0.85 of
    // the line.
    float baseline = top - (1 + font.CapHeight()) / 2 * layout.size;
    for (const Line& line : lines) {
        const float width = line.width * layout.size;
        const float left = rect.position.x + (rect.size.x - width) * ShareOfSlack(style.align);
        for (std::size_t index = line.begin; index < line.end; ++index) {
            // Letters are measured from the start of the whole text, so the line's first letter is
            // subtracted.
            const float x = left + (letters[index].left - letters[line.begin].left) * layout.size;
            layout.glyphs.push_back({letters[index].glyph, {x, baseline}, text[index].color});
        }
        // Overwritten by each line, so the last one decides, even when it is empty.
        layout.end = {left + width, baseline};
        baseline -= LINE_PITCH * layout.size;
    }
    return layout;
}

} // namespace Tervallo::inline Engine
