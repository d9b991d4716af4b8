// Pops a widget in from nothing with an overshoot, and shrinks it away after a swell, in scaled time.
// A new call cuts the running one short, whose callback then never runs.
#pragma once

#include "core/tween/TweenCase.h"
#include "engine/scene/Node.h"

namespace Tervallo::Core::UI {

class UIScaleAnimation {
public:
    /// Without a node, each operation only calls back.
    UIScaleAnimation() = default;
    explicit UIScaleAnimation(Node& in_transform) : m_cachedTransform(&in_transform) {}
    explicit UIScaleAnimation(const Component& in_component) : UIScaleAnimation(in_component.GetNode()) {}

    [[nodiscard]] Handle<Node> Transform() const { return m_cachedTransform; }

    void Show(float in_scaleMultiplier, float in_duration, float in_delay = 0, bool in_immediately = false,
              const SimpleCallback& in_onCompleted = {});
    void Hide(float in_scaleMultiplier, float in_duration, float in_delay = 0, bool in_immediately = false,
              const SimpleCallback& in_onCompleted = {});

private:
    /// Swells to `in_peak` in `in_swellShare` of the duration, and goes on to `in_goal` in the rest.
    void Play(float in_peak, float in_goal, float in_swellShare, float in_duration, float in_delay, bool in_immediately,
              const SimpleCallback& in_onCompleted);

    Handle<Node> m_cachedTransform;
    Tween::TweenHandle m_scaleTweenCase;
};

} // namespace Tervallo::Core::UI
