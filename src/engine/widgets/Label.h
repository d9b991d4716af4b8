// Text. Mark-up: "<color=#RRGGBB>" up to "</color>" or the end, and "<br>". Text that does not fit is made smaller.
//
// Settings: text, font (Text or Title), size, align (Left, Center, Right), verticalAlign (Top, Middle, Bottom), wrap,
// letterSpacing (units), outlineWidth, outlineColor, gradient ([top, bottom]).
#pragma once

#include "engine/widgets/Gradient.h"
#include "engine/widgets/Graphic.h"
#include "engine/widgets/TextLayout.h"

#include <string>
#include <string_view>

namespace Tervallo::inline Engine {

class Label final : public Graphic {
public:
    void Declare(Settings& settings) override;

    [[nodiscard]] const std::string& Text() const { return m_text; }
    /// The text without its mark-up.
    [[nodiscard]] std::string PlainText() const;
    void SetText(std::string_view text);
    /// Multiplied into each letter from its top to its bottom.
    void SetGradient(Color top, Color bottom) { m_gradient = {top, bottom}; }
    /// A bar after the last letter, where typing goes on.
    void SetCaretShown(bool isShown) { m_isCaretShown = isShown; }

private:
    void FillMesh(WidgetMesh& mesh) override;
    void FillCaret(WidgetMesh& mesh) const;

    std::string m_text;
    FontKind m_font = FontKind::Text;
    TextStyle m_style;
    float m_outlineWidth = 0;
    Color m_outlineColor = BLACK;
    Gradient m_gradient;
    bool m_isCaretShown = false;

    TextLayout m_layout;
    std::optional<Rect> m_laidOutIn; ///< Nothing while the layout is not of this text.
};

} // namespace Tervallo::inline Engine
