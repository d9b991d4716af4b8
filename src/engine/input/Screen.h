// The surface that the game is shown on, in pixels from its lower-left corner.
#pragma once

#include "engine/math/Math.h"

#include <optional>

namespace Tervallo::inline Engine {

enum class ScreenOrientation { AutoRotation, Portrait, Landscape };

struct Screen {
    Vec2i size{540, 960};
    /// What notches and system bars leave free, where a screen has any.
    std::optional<Rect> reportedSafeArea{};
    int targetFrameRate = 60;

    [[nodiscard]] Rect SafeArea() const { return reportedSafeArea.value_or(Rect{Vec2(0), size}); }
    [[nodiscard]] ScreenOrientation Orientation() const {
        return size.x > size.y ? ScreenOrientation::Landscape : ScreenOrientation::Portrait;
    }
};

} // namespace Tervallo::inline Engine
