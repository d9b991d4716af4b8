/*
 * Wraps text in colour tags for a label, and builds the bonus word from a lit run followed by a
 * dim one.
 */
#include "screens/common/WordMarkup.h"

#include <fmt/core.h>

namespace Tervallo::Game::UI {

std::string ColorMarkup(std::string_view in_text, Color in_color) {
    return fmt::format("<color=#{}>{}</color>", in_color.ToHex(), in_text);
}

std::string WordMarkup(const WordCollectorInfo& in_info) {
    // With nothing left to collect, one lit run is enough and no empty dim tag pair trails it.
    if (in_info.RemainingCharacters.empty()) {
        return ColorMarkup(in_info.Word, in_info.ActiveColor);
    }
    return ColorMarkup(in_info.CollectedCharacters, in_info.ActiveColor) +
           ColorMarkup(in_info.RemainingCharacters, in_info.InactiveColor);
}

} // namespace Tervallo::Game::UI
