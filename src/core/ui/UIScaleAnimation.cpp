/*
 * Plays both directions as one two-part scale tween: up to a peak, then on to 1 for Show or 0 for
 * Hide. Play does the shared work and keeps the tween's handle, so that a new call can stop the
 * previous one.
 */
#include "core/ui/UIScaleAnimation.h"

#include "core/tween/TweenCases.h"
#include "core/tween/TweenExtensions.h"

namespace Tervallo::Core::UI {
namespace {

// Show spends the long share on the swell and Hide the short one. With a duration of 1 second,
// Show swells for 0.64 and settles for 0.36, while Hide swells for 0.36 and shrinks for 0.64.
constexpr float LONG_SHARE = 0.64F;
constexpr float SHORT_SHARE = 1 - LONG_SHARE;

} // namespace

void UIScaleAnimation::Show(float in_scaleMultiplier, float in_duration, float in_delay, bool in_immediately,
                            const SimpleCallback& in_onCompleted) {
    // Set here and not in the tween, so the widget is already invisible during the delay. Hide has
    // no such reset.
    if (m_cachedTransform) {
        m_cachedTransform->SetLocalScale(Vec3(0));
    }
    Play(in_scaleMultiplier, 1, LONG_SHARE, in_duration, in_delay, in_immediately, in_onCompleted);
}

void UIScaleAnimation::Hide(float in_scaleMultiplier, float in_duration, float in_delay, bool in_immediately,
                            const SimpleCallback& in_onCompleted) {
    Play(in_scaleMultiplier, 0, SHORT_SHARE, in_duration, in_delay, in_immediately, in_onCompleted);
}

void UIScaleAnimation::Play(float in_peak, float in_goal, float in_swellShare, float in_duration, float in_delay,
                            bool in_immediately, const SimpleCallback& in_onCompleted) {
    if (!m_cachedTransform) {
        in_onCompleted();
        return;
    }
    KillActive(m_scaleTweenCase);
    if (in_immediately) {
        m_cachedTransform->SetLocalScale(Vec3(in_goal));
        in_onCompleted();
        return;
    }
    // The second part is the remainder, so both parts together last in_duration; the delay comes
    // on top. The easing slows towards the peak and speeds up away from it.
    const float swellTime = in_duration * in_swellShare;
    m_scaleTweenCase =
        Tween::DOPushScale(*m_cachedTransform, Vec3(in_peak), Vec3(in_goal), swellTime, in_duration - swellTime,
                           Tween::Ease::Type::CubicOut, Tween::Ease::Type::CubicIn, in_delay)
            .OnComplete(in_onCompleted);
}

} // namespace Tervallo::Core::UI
