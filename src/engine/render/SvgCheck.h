// The faults of a picture that the picture library lets pass. It draws a file that is cut short as far as it goes, and
// a path as far as its data parses, without a word; the picture then looks almost right and nobody knows why.
#pragma once

#include <string>
#include <string_view>

namespace Tervallo::inline Engine {

/// What the <svg> element says of the picture's size, as written; empty where it says nothing.
struct SvgRoot {
    std::string width;
    std::string height;
    std::string viewBox;
    /// Pictures, by their content names, that keep their own colours when this one is tinted: drawn just below it and
    /// just above it.
    std::string untintedBelow;
    std::string untintedAbove;
};

/// Throws std::runtime_error, "line N: cause", unless the text is well-formed markup with one <svg> element, declares
/// no document type, and the data of every <path> parses whole.
[[nodiscard]] SvgRoot CheckSvg(std::string_view svg);

/// Where path data stops parsing; npos when it parses whole. Empty data draws nothing, and parses.
[[nodiscard]] std::size_t PathDataFault(std::string_view data);

} // namespace Tervallo::inline Engine
