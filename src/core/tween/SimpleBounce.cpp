/*
 * Plays the bounce as a tween whose value runs from 0 to 1 and is used as the time on the scale
 * curves. Bounce ends the previous tween, then starts a new one and keeps its handle; every step
 * of it comes back through BounceTween to the node. Init must have set the node before Bounce is
 * called.
 */
#include "core/tween/SimpleBounce.h"

#include "core/tween/TweenCaseFunction.h"
#include "core/tween/TweenExtensions.h"
#include "engine/content/Settings.h"

namespace Tervallo::Core::Tween {

class SimpleBounce::TweenCaseSimpleBounce final : public ValueTweenCase<float> {
public:
    explicit TweenCaseSimpleBounce(const SimpleBounce& in_simpleBounce)
        : ValueTweenCase(0, 1), m_simpleBounce(in_simpleBounce) {
        SetParentObject(*in_simpleBounce.m_transform);
    }

private:
    // The base class does not watch the node by itself, so this check ends the bounce when the
    // node is destroyed.
    [[nodiscard]] bool Validate() const override { return static_cast<bool>(ParentObject()); }
    void Show(float in_t) override { m_simpleBounce.BounceTween(in_t); }

    // Not owned. The destructor of SimpleBounce kills the tween, so that no later step uses this
    // reference.
    const SimpleBounce& m_simpleBounce;
};

void SimpleBounce::Declare(Settings& in_settings) {
    in_settings.OptionalNotNegative("bounceDuration", m_bounceDuration);
    in_settings.Optional("bounceScaleX", m_bounceScaleX);
    in_settings.Optional("bounceScaleY", m_bounceScaleY);
    in_settings.Optional("bounceScaleZ", m_bounceScaleZ);
}

void SimpleBounce::Bounce(SimpleCallback onComplete) {
    Clear();
    m_bounceCase = std::make_shared<TweenCaseSimpleBounce>(*this)
                       ->SetDuration(m_bounceDuration)
                       .OnComplete(std::move(onComplete))
                       .StartTween();
}

void SimpleBounce::Clear() {
    // The member is emptied before the kill, so it no longer refers to the old tween while that
    // ends.
    KillActive(std::exchange(m_bounceCase, {}));
}

void SimpleBounce::BounceTween(float in_t) const {
    const auto scale = [in_t](const Curve& in_curve) { return in_curve.IsEmpty() ? 1 : in_curve.Evaluate(in_t); };
    // This replaces the node's local scale instead of multiplying it, so the curves hold absolute
    // sizes and their values at time 1 are what remains after the bounce.
    m_transform->SetLocalScale({scale(m_bounceScaleX), scale(m_bounceScaleY), scale(m_bounceScaleZ)});
}

} // namespace Tervallo::Core::Tween
