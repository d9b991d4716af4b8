/*
 * Moves a pedal depth between 0 and 1 at a limited speed and draws it as a sunken face and a glow.
 */
#include "screens/race/UIGasPedal.h"

#include "engine/content/Settings.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/RectTransform.h"
#include "screens/common/PanelMotion.h"

namespace Tervallo::Game::UI {
namespace {

constexpr float PRESS_DURATION = 0.06F;
constexpr float RELEASE_DURATION = 0.15F;

} // namespace

void UIGasPedal::Declare(Settings& in_settings) {
    in_settings.Required("face", m_face);
    in_settings.Required("glow", m_glow);
    in_settings.Optional("travel", m_travel);
}

void UIGasPedal::Follow(bool in_isPressed, float in_deltaTime) {
    // A full press takes 0.06 seconds and a full release 0.15. A frame of 0.015 seconds thus adds
    // 0.25 when pressed, or takes off 0.1 when released.
    const float depth = in_isPressed ? MoveTowards(m_depth, 1, in_deltaTime / PRESS_DURATION)
                                     : MoveTowards(m_depth, 0, in_deltaTime / RELEASE_DURATION);
    if (depth != m_depth) {
        SetDepth(depth);
    }
}

void UIGasPedal::SetDepth(float in_depth) {
    m_depth = in_depth;
    SetAnchoredY(*m_face, -m_travel * in_depth);
    m_glow->alpha = in_depth;
}

} // namespace Tervallo::Game::UI
