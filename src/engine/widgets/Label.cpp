/*
 * Lays the text out when the text or the area has changed, and turns the placed glyphs into quads
 * from the atlas. Colours, gradient and outline are applied at each fill, so they can change
 * without a new layout.
 */
#include "engine/widgets/Label.h"

#include "engine/content/Settings.h"
#include "engine/widgets/GlyphAtlas.h"
#include "engine/widgets/Markup.h"
#include "engine/widgets/WidgetMesh.h"

namespace Tervallo::inline Engine {

void Label::Declare(Settings& settings) {
    Graphic::Declare(settings);
    settings.Optional("text", m_text);
    settings.Optional("font", m_font);
    settings.Optional("size", m_style.size);
    settings.Optional("align", m_style.align);
    settings.Optional("verticalAlign", m_style.verticalAlign);
    settings.Optional("wrap", m_style.wraps);
    settings.Optional("letterSpacing", m_style.letterSpacing);
    settings.Optional("outlineWidth", m_outlineWidth);
    settings.Optional("outlineColor", m_outlineColor);
    settings.Optional("gradient", m_gradient);
    // FillMesh divides the outline width by the size.
    settings.Check(m_style.size > 0, "size", "must be positive");
    settings.Check(m_outlineWidth >= 0 && m_outlineWidth <= m_style.size / 2, "outlineWidth",
                   "must lie between 0 and half the size");
}

// Uses the same parser as the layout, so both agree on what is mark-up.
std::string Label::PlainText() const {
    std::u32string letters;
    for (const MarkedLetter& marked : ParseMarkup(m_text)) {
        letters += marked.letter;
    }
    return EncodeUtf8(letters);
}

void Label::SetText(std::string_view text) {
    // An equal text keeps the layout, which matters to callers that set it again and again, as
    // InputField does on a change of focus.
    if (text != m_text) {
        m_text = text;
        m_laidOutIn.reset();
    }
}

void Label::FillMesh(WidgetMesh& mesh) {
    GlyphAtlas& atlas = mesh.Glyphs();
    // Only text and area are watched. Code that changes the font or style after loading must reset
    // m_laidOutIn too.
    if (m_laidOutIn != mesh.Area()) {
        m_layout = LayOutText(ParseMarkup(m_text), atlas.GetFont(m_font), m_style, mesh.Area());
        m_laidOutIn = mesh.Area();
    }
    // The layout's size, not the style's, since text that did not fit has been made smaller.
    const float pixelSize = m_layout.size * mesh.PixelsPerUnit();
    const auto addGlyph = [&](const PlacedGlyph& placed, float outline, const Gradient& colors) {
        // Glyphs that draw nothing, such as a space, have no texture.
        if (const GlyphAtlas::Glyph& glyph = atlas.Find(m_font, placed.glyph, pixelSize, outline); glyph.texture) {
            const Rect quad{placed.origin + glyph.box.position * m_layout.size, glyph.box.size * m_layout.size};
            mesh.AddQuad(quad, *glyph.texture, glyph.textureBox, colors);
        }
    };

    // All outlines come first, so that none covers the letter beside it.
    if (m_outlineWidth > 0) {
        for (const PlacedGlyph& placed : m_layout.glyphs) {
            // As a share of the size, the outline shrinks with the text: 4 at size 40 is 0.1,
            // which is 2 once the text is laid out at 20.
            addGlyph(placed, m_outlineWidth / m_style.size, {m_outlineColor, m_outlineColor});
        }
        mesh.EndOutline();
    }
    for (const PlacedGlyph& placed : m_layout.glyphs) {
        // A colour from the mark-up replaces the label's own; the gradient multiplies either.
        addGlyph(placed, 0, m_gradient * placed.color.value_or(GetColor().WithAlpha(1)));
    }
    if (m_isCaretShown) {
        FillCaret(mesh);
    }
}

void Label::FillCaret(WidgetMesh& mesh) const {
    constexpr Rect CARET{{0.04F, -0.12F}, {0.07F, 0.95F}}; // In font sizes, from the end of the text.
    // At size 20 the bar is 1.4 wide and 19 high, and starts 0.8 to the right of the text's end
    // and 2.4 below it.
    mesh.AddPanel({m_layout.end + CARET.position * m_layout.size, CARET.size * m_layout.size}, 0, 0,
                  Gradient{} * GetColor().WithAlpha(1));
}

} // namespace Tervallo::inline Engine
