/*
 * Checks text on its way to the screen: markup is parsed into letters with optional colours, glyph
 * bitmaps are grown into outlines, and parsed text is laid out in a rectangle. The layout tests
 * use a real font, so they compare positions with that font's own measures, or with bounds, and
 * not with fixed glyph coordinates.
 */
#include "engine/widgets/TextLayout.h"

#include <gmock/gmock.h>

#include <set>

namespace Tervallo::Testing {
namespace {

TEST(MarkupTest, TagsAreReadAndAnythingElseIsText) {
    // The colours: r is red, b is blue, and a dot the label's own.
    const struct {
        const char* text;
        std::u32string letters;
        // One character for each letter, a line break included. In the first case the inner
        // closing tag brings back the outer colour, so d is red again. Surplus closing tags
        // vanish, while unknown, unfinished or malformed tags stay as text.
        std::string colors;
    } cases[] = {{"a<color=#FF0000>b<color=#0000FF>c</color>d</color>e", U"abcde", ".rbr."},
                 {"<color=#FF0000>ä<br>b", U"ä\nb", "r.r"},
                 {"</color></color>a", U"a", "."},
                 {"1<2<b><br", U"1<2<b><br", "........."},
                 {"<color=#F>", U"<color=#F>", ".........."}};
    for (const auto& [text, letters, colors] : cases) {
        std::u32string readLetters;
        std::string readColors;
        for (const MarkedLetter& marked : ParseMarkup(text)) {
            readLetters += marked.letter;
            // Any colour with some red in it reads as r and any other as b, so a case can use just
            // these two.
            readColors += !marked.color ? '.' : marked.color->r > 0 ? 'r' : 'b';
        }
        EXPECT_EQ(readLetters, letters) << text;
        EXPECT_EQ(readColors, colors) << text;
    }
}

TEST(GlyphBitmapTest, AnOutlineIsRoundAndClosesSmallHoles) {
    // The ring covers 0 to 2 on both axes with a hole at (1, 1). Grown by 10 it reaches x = 12 but
    // not 13. Diagonally, (9, -7) is 7 and 7 from the corner pixel, about 9.9, and is filled; (10,
    // -8) is about 11.3 away and is not, though a square outline would cover it.
    const GlyphBitmap ring{{0, 0}, {3, 3}, {255, 255, 255, 255, 0, 255, 255, 255, 255}};
    const GlyphBitmap grown = ring.Grown(10);
    const auto at = [&](int x, int y) {
        // Rows follow one another from the corner. The bitmap needs an empty margin beyond the
        // outline: if it began at y = -10, the index for (1, -11) would be out of range and at()
        // would throw.
        return grown.coverage.at((y - grown.corner.y) * grown.size.x + x - grown.corner.x);
    };
    for (const Vec2i& inside : {Vec2i(1, 1), Vec2i(12, 1), Vec2i(1, -10), Vec2i(9, -7), Vec2i(-7, 9)}) {
        EXPECT_EQ(at(inside.x, inside.y), 255);
    }
    for (const Vec2i& outside : {Vec2i(13, 1), Vec2i(1, -11), Vec2i(10, -8), Vec2i(-8, 10)}) {
        EXPECT_EQ(at(outside.x, outside.y), 0);
    }
}

class TextLayoutTest : public ::testing::Test {
protected:
    TextLayout LayOut(std::string_view text, Vec2 size, const TextStyle& style = {}) const {
        return LayOutText(ParseMarkup(text), font, style, {{}, size});
    }
    // Glyphs on one line share exactly the same baseline, so the distinct heights are the lines. A
    // line without glyphs is not counted.
    static std::size_t LineCount(const TextLayout& layout) {
        std::set<float> baselines;
        for (const PlacedGlyph& glyph : layout.glyphs) {
            baselines.insert(glyph.origin.y);
        }
        return baselines.size();
    }

    Font font{FontKind::Text};
};

TEST_F(TextLayoutTest, CapitalsAreKernedAndCentred) {
    const TextLayout layout = LayOut("AV", {400, 100});
    ASSERT_EQ(layout.glyphs.size(), 2);
    const Vec2 start = layout.glyphs[0].origin;
    EXPECT_NEAR((start.x + layout.end.x) / 2, 200, 0.01);
    // Heights grow upwards from the baseline, and it is the capitals' height that is centred, not
    // the whole line.
    EXPECT_NEAR(start.y + font.CapHeight() * layout.size / 2, 50, 0.01);
    // Kerning must bring the V at least 0.5 closer than the A's plain advance.
    EXPECT_LT(layout.glyphs[1].origin.x - start.x, font.Advance(layout.glyphs[0].glyph) * layout.size - 0.5F);

    EXPECT_FLOAT_EQ(LayOut("AV", {400, 100}, {.align = TextAlign::Right}).end.x, 400);
    EXPECT_GT(LayOut("AV", {400, 100}, {.verticalAlign = VerticalAlign::Top}).end.y, 52);
}

TEST_F(TextLayoutTest, TextWrapsOrShrinksToStayInItsRectangle) {
    const struct {
        const char* text;
        Vec2 size;
        bool wraps;
        std::size_t lines;
        bool shrinks;
    } cases[] = {
        {"eggs eggs eggs", {220, 300}, true, 2, false}, {"eggs eggs eggs", {220, 300}, false, 1, true},
        {"eggs eggs eggs", {220, 50}, true, 1, true},   {"a<br>b<br>c", {220, 100}, false, 3, true},
        {"Congratulations", {280, 300}, true, 1, true}, {"/a/long/path/with/no/space", {250, 300}, true, 2, true}};
    for (const auto& [text, size, wraps, lines, shrinks] : cases) {
        SCOPED_TRACE(text);
        const TextLayout layout = LayOut(text, size, {.wraps = wraps});
        EXPECT_EQ(LineCount(layout), lines);
        EXPECT_EQ(layout.size < TextStyle().size, shrinks);
        for (const PlacedGlyph& glyph : layout.glyphs) {
            // The box checked runs from the baseline to the height of a capital, with 0.01 to
            // spare on each side for rounding.
            const Vec2 far = glyph.origin + Vec2(font.Advance(glyph.glyph), font.CapHeight()) * layout.size;
            EXPECT_TRUE(Rect({Vec2(-0.01F), size + 0.02F}).Contains(glyph.origin));
            EXPECT_TRUE(Rect({Vec2(-0.01F), size + 0.02F}).Contains(far));
        }
    }
    // A rectangle of size zero sets no limit, so the text keeps its style's size.
    EXPECT_EQ(LayOut("no limit at all", {}, {.wraps = true}).size, TextStyle().size);
    EXPECT_THAT(LayOut("", {100, 100}).glyphs, ::testing::IsEmpty());
}

} // namespace
} // namespace Tervallo::Testing
