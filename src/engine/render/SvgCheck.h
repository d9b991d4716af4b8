// The faults of a picture that the picture library lets pass. It draws a file that is cut short as far as it goes, and
// a path as far as its data parses, without a word; the picture then looks almost right and nobody knows why.
#pragma once

#include <string_view>

namespace Tervallo::inline Engine {

/// Throws std::runtime_error, "line N: cause", unless every element of the text is closed within one <svg> element
/// and the data of every <path> parses whole.
void CheckSvg(std::string_view svg);

/// Where path data stops parsing; npos when it parses whole. Empty data draws nothing, and parses.
[[nodiscard]] std::size_t PathDataFault(std::string_view data);

} // namespace Tervallo::inline Engine
