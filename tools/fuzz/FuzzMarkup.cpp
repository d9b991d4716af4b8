// The input is a label's text.
#include "engine/widgets/TextLayout.h"
#include "fuzz/Fuzzing.h"

#include <cmath>

namespace Tervallo::Fuzzing {

void TryInput(std::string_view in_text) {
    static const Font s_font(FontKind::Text);
    const std::vector<MarkedLetter> letters = ParseMarkup(in_text);
    // Each letter takes at least one byte of the input, so empty text must give none.
    Require(letters.size() <= in_text.size(), "mark-up adds no letters");
    for (const bool wraps : {false, true}) {
        const TextLayout layout = LayOutText(letters, s_font, {.wraps = wraps}, {{0, 0}, {300, 120}});
        // An infinity or a NaN in either coordinate leaves the sum not finite, so one test covers
        // both.
        Require(layout.size > 0 && std::isfinite(layout.end.x + layout.end.y), "every text has a size and an end");
    }
}

} // namespace Tervallo::Fuzzing
