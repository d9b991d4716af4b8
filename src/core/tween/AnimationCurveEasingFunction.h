// An authored curve as an easing: progress from 0 to 1 runs from time 0 to the curve's last key.
#pragma once

#include "core/tween/Ease.h"
#include "engine/math/Curve.h"

namespace Tervallo::Core::Tween {

class AnimationCurveEasingFunction final : public Ease::IEasingFunction {
public:
    explicit AnimationCurveEasingFunction(Curve easingCurve)
        : m_easingCurve(std::move(easingCurve)), m_totalEasingTime(m_easingCurve.EndTime()) {}

    [[nodiscard]] float Interpolate(float p) const override { return m_easingCurve.Evaluate(m_totalEasingTime * p); }

private:
    Curve m_easingCurve;
    float m_totalEasingTime;
};

} // namespace Tervallo::Core::Tween
