// Two colours, blended from the top of a shape to its bottom. In content: [top, bottom].
#pragma once

#include "engine/math/Color.h"

namespace Tervallo::inline Engine {

class Setting;

struct Gradient {
    Color top;
    Color bottom;

    [[nodiscard]] Gradient operator*(Color tint) const { return {top * tint, bottom * tint}; }
    /// The colour at a height within the shape.
    [[nodiscard]] Color At(float y, Rect shape) const;
};

void Read(const Setting& setting, Gradient& gradient);

} // namespace Tervallo::inline Engine
