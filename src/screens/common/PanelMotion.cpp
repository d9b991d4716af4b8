/*
 * Moves panels by tweening their anchored position. Popups use a single slide each way, while an
 * entrance with overshoot chains two glides, the second started by the completion of the first.
 * The functions return at once, so work that must wait for the motion belongs in the completion
 * callback, where one is taken.
 */
#include "screens/common/PanelMotion.h"

#include "core/tween/TweenCases.h"
#include "engine/widgets/RectTransform.h"

#include <cmath>

namespace Tervallo::Game::UI {
namespace {

using Core::Tween::DOAnchoredPosition;
using Easing = Core::Tween::Ease::Type;

constexpr float OVERSHOOT = 100;
constexpr float SETTLE_DURATION = 0.2F;
constexpr Vec2 POPUP_HIDDEN_POSITION{0, PANEL_BOTTOM_OFFSET_Y};

} // namespace

void SetAnchoredX(RectTransform& in_panel, float in_x) {
    in_panel.SetAnchoredPosition({in_x, in_panel.AnchoredPosition().y});
}

void SetAnchoredY(RectTransform& in_panel, float in_y) {
    in_panel.SetAnchoredPosition({in_panel.AnchoredPosition().x, in_y});
}

void GlideToY(RectTransform& in_panel, float in_y, float in_duration, const Callback<>& in_onArrived) {
    DOAnchoredPosition(in_panel, Vec2{in_panel.AnchoredPosition().x, in_y}, in_duration)
        .SetEasing(Easing::SineInOut)
        .OnComplete(in_onArrived);
}

void EnterWithOvershoot(RectTransform& in_panel, float in_fromY, float in_restY, float in_duration,
                        const Callback<>& in_onSettled) {
    // Runs after this function has returned, so in_onSettled is captured by copy: the reference
    // may be to a default argument that is gone by then. The panel is captured by reference.
    const auto settle = [&in_panel, in_restY, in_onSettled] {
        GlideToY(in_panel, in_restY, SETTLE_DURATION, in_onSettled);
    };
    SetAnchoredY(in_panel, in_fromY);
    // The overshoot follows the direction of travel: from 2000 to a rest at 0 the panel first goes
    // to -100, from -2000 to 100. The settling adds 0.2 to in_duration.
    GlideToY(in_panel, in_restY + std::copysign(OVERSHOOT, in_restY - in_fromY), in_duration, {&in_panel, settle});
}

void SlidePopupIn(RectTransform& in_panel, const Callback<>& in_onArrived) {
    in_panel.SetAnchoredPosition(POPUP_HIDDEN_POSITION);
    DOAnchoredPosition(in_panel, Vec2{0}, POPUP_SLIDE_DURATION).SetEasing(Easing::SineOut).OnComplete(in_onArrived);
}

void SlidePopupOut(RectTransform& in_panel) {
    DOAnchoredPosition(in_panel, POPUP_HIDDEN_POSITION, POPUP_SLIDE_DURATION).SetEasing(Easing::SineIn);
}

} // namespace Tervallo::Game::UI
