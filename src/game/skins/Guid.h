// Identifiers for new content.
#pragma once

#include <string>

namespace Tervallo::Game {

/// A random UUID in its hyphenated form of 36 characters.
[[nodiscard]] std::string NewGuid();

} // namespace Tervallo::Game
