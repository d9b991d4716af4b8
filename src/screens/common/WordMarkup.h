// The bonus word as label mark-up.
#pragma once

#include "game/GameReports.h"

#include <string_view>

namespace Tervallo::Game::UI {

[[nodiscard]] std::string ColorMarkup(std::string_view in_text, Color in_color);

/// The collected letters lit, the missing ones dim.
[[nodiscard]] std::string WordMarkup(const WordCollectorInfo& in_info);

} // namespace Tervallo::Game::UI
