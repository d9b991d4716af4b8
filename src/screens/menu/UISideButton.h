// A button of the main menu that slides in from the right edge. A request that comes during a slide is dropped.
//
// Settings: rect, button, showButtonsCurve, hideButtonsCurve, showHideDuration.
#pragma once

#include "core/tween/TweenCase.h"
#include "engine/base/Handle.h"
#include "engine/math/Curve.h"

namespace Tervallo::inline Engine {
class Button;
class RectTransform;
class Settings;
} // namespace Tervallo::inline Engine

namespace Tervallo::Game::UI {

class UISideButton {
public:
    void Declare(Settings& in_settings);

    [[nodiscard]] Engine::Button& Button() const { return *m_button; }

    /// Takes the place that the button has now as the one at which it is shown.
    void Init(float in_rectXPosBehindOfTheScreen);
    void Show(bool in_immediately);
    void Hide(bool in_immediately);
    /// Hides the button at once, even in the middle of a slide.
    void Disable();
    void Deactivate();

private:
    void Slide(float in_fromX, float in_toX, const Curve& in_easing);

    Handle<RectTransform> m_rect;
    Handle<Engine::Button> m_button;
    Curve m_showButtonsCurve;
    Curve m_hideButtonsCurve;
    float m_showHideDuration = 0.45F;
    float m_savedRectPosX = 0;
    float m_rectXPosBehindOfTheScreen = 0;
    Core::Tween::TweenHandle m_showHideCase;
};

} // namespace Tervallo::Game::UI
