// The ways in which the pages' panels come and go, in canvas units and scaled seconds.
#pragma once

#include "engine/base/Callback.h"
#include "engine/math/Math.h"

namespace Tervallo::inline Engine {
class RectTransform;
}

namespace Tervallo::Game::UI {

/// Anchored positions that are out of sight on a screen of any shape.
inline constexpr float PANEL_TOP_OFFSET_Y = 2000;
inline constexpr float PANEL_BOTTOM_OFFSET_Y = -2000;
inline constexpr float PANEL_SIDE_OFFSET_X = 2000;

inline constexpr float POPUP_SLIDE_DURATION = 0.3F;

void SetAnchoredX(RectTransform& in_panel, float in_x);
void SetAnchoredY(RectTransform& in_panel, float in_y);

/// Moves the panel up or down, with a soft start and a soft stop.
void GlideToY(RectTransform& in_panel, float in_y, float in_duration, const Callback<>& in_onArrived = {});
/// Glides in from `in_fromY` to a little past its place, and then settles back.
void EnterWithOvershoot(RectTransform& in_panel, float in_fromY, float in_restY, float in_duration,
                        const Callback<>& in_onSettled = {});

/// From below the screen to [0, 0], and back.
void SlidePopupIn(RectTransform& in_panel, const Callback<>& in_onArrived = {});
void SlidePopupOut(RectTransform& in_panel);

} // namespace Tervallo::Game::UI
