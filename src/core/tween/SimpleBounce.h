// A squash and stretch of a node's scale along three authored curves, each running from time 0 to 1.
//
// Settings: bounceDuration (seconds), bounceScaleX, bounceScaleY, bounceScaleZ.
#pragma once

#include "core/tween/TweenCase.h"
#include "engine/math/Curve.h"
#include "engine/scene/Node.h"

namespace Tervallo::Core::Tween {

class SimpleBounce {
public:
    SimpleBounce() = default;
    /// A running bounce refers to this object, and ends with it.
    ~SimpleBounce() { Clear(); }
    SimpleBounce(const SimpleBounce&) = delete;
    SimpleBounce& operator=(const SimpleBounce&) = delete;

    void Declare(Settings& in_settings);

    void Init(Node& transform) { m_transform = &transform; }
    /// Starts over when a bounce is running; that one's callback is dropped.
    void Bounce(SimpleCallback onComplete = {});
    void Clear();

private:
    class TweenCaseSimpleBounce;

    void BounceTween(float in_t) const;

    float m_bounceDuration = 0;
    /// An axis without a curve keeps its full size.
    Curve m_bounceScaleX;
    Curve m_bounceScaleY;
    Curve m_bounceScaleZ;
    TweenHandle m_bounceCase;
    Handle<Node> m_transform;
};

} // namespace Tervallo::Core::Tween
