// Reads the mark-up of labels: "<color=#RRGGBB>" up to "</color>" or the end, and "<br>". Anything else is text.
#pragma once

#include "engine/math/Color.h"

#include <optional>
#include <string_view>
#include <vector>

namespace Tervallo::inline Engine {

struct MarkedLetter {
    char32_t letter;
    std::optional<Color> color; ///< Nothing: the label's own.
};

/// "<br>" becomes a line feed. Colours nest.
[[nodiscard]] std::vector<MarkedLetter> ParseMarkup(std::string_view text);

} // namespace Tervallo::inline Engine
