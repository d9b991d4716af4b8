/*
 * Slides a button sideways between its resting place and a point off the screen, keeping its
 * height. Init records both ends, Show and Hide choose the direction and the curve, and
 * m_showHideCase tells whether a slide is still running.
 */
#include "screens/menu/UISideButton.h"

#include "core/tween/TweenCases.h"
#include "core/tween/TweenExtensions.h"
#include "engine/content/Settings.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/RectTransform.h"
#include "screens/common/PanelMotion.h"

namespace Tervallo::Game::UI {

void UISideButton::Declare(Settings& in_settings) {
    in_settings.Required("rect", m_rect);
    in_settings.Required("button", m_button);
    in_settings.Required("showButtonsCurve", m_showButtonsCurve);
    in_settings.Required("hideButtonsCurve", m_hideButtonsCurve);
    in_settings.OptionalNotNegative("showHideDuration", m_showHideDuration);
}

void UISideButton::Init(float in_rectXPosBehindOfTheScreen) {
    m_rectXPosBehindOfTheScreen = in_rectXPosBehindOfTheScreen;
    // Call this while the button is at rest, before the first Show or Hide moves it.
    m_savedRectPosX = m_rect->AnchoredPosition().x;
}

void UISideButton::Show(bool in_immediately) {
    if (ExistsAndActive(m_showHideCase)) {
        return;
    }
    m_rect->GetNode().SetActive(true);
    if (in_immediately) {
        SetAnchoredX(*m_rect, m_savedRectPosX);
    } else {
        // With a resting x of -80 and an outer x of 300, showing runs from 300 to -80 and hiding
        // runs back.
        Slide(m_rectXPosBehindOfTheScreen, m_savedRectPosX, m_showButtonsCurve);
    }
}

void UISideButton::Hide(bool in_immediately) {
    if (ExistsAndActive(m_showHideCase)) {
        return;
    }
    if (in_immediately) {
        SetAnchoredX(*m_rect, m_rectXPosBehindOfTheScreen);
        Deactivate();
    } else {
        Slide(m_savedRectPosX, m_rectXPosBehindOfTheScreen, m_hideButtonsCurve);
        // The node stays on during the slide and goes off at its end. The lambda keeps its own
        // copy of the handle and does not use this object.
        m_showHideCase->OnComplete([rect = m_rect] { rect->GetNode().SetActive(false); });
    }
}

void UISideButton::Disable() {
    // Hide returns early while a slide is active, so the slide has to be killed first.
    KillActive(m_showHideCase);
    Hide(true);
}

void UISideButton::Deactivate() {
    m_rect->GetNode().SetActive(false);
}

void UISideButton::Slide(float in_fromX, float in_toX, const Curve& in_easing) {
    SetAnchoredX(*m_rect, in_fromX);
    const Vec2 goal{in_toX, m_rect->AnchoredPosition().y};
    m_showHideCase = Core::Tween::DOAnchoredPosition(*m_rect, goal, m_showHideDuration).SetCurveEasing(in_easing);
}

} // namespace Tervallo::Game::UI
