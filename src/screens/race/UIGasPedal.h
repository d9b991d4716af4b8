// The drawn pedal. It shows what the car is told, wherever the finger is and however it got there.
//
// Settings: face (sinks by travel, in canvas units), glow (fades in).
#pragma once

#include "engine/scene/Component.h"

namespace Tervallo::inline Engine {
class CanvasGroup;
class RectTransform;
}

namespace Tervallo::Game::UI {

class UIGasPedal final : public Component {
public:
    void Declare(Settings& in_settings) override;

    void Follow(bool in_isPressed, float in_deltaTime);

private:
    void OnEnable() override { SetDepth(0); }

    void SetDepth(float in_depth);

    Handle<RectTransform> m_face;
    Handle<CanvasGroup> m_glow;
    float m_travel = 20;
    float m_depth = 0; ///< From 0, released, to 1.
};

} // namespace Tervallo::Game::UI
