/*
 * Drives the alpha of one CanvasGroup. Show and Hide differ only in the goal they hand to FadeTo,
 * which either jumps there or starts a tween and keeps its handle so that the next call can stop
 * it.
 */
#include "core/ui/UIFadeAnimation.h"

#include "core/tween/TweenCases.h"
#include "core/tween/TweenExtensions.h"
#include "engine/base/Log.h"

namespace Tervallo::Core::UI {

UIFadeAnimation::UIFadeAnimation(Node& node) : m_fadeCanvasGroup(node.Get<CanvasGroup>()) {
    if (!m_fadeCanvasGroup) {
        m_fadeCanvasGroup = &node.Add<CanvasGroup>();
    }
}

void UIFadeAnimation::Show(float duration, float delay, bool immediately, const SimpleCallback& onCompleted) {
    FadeTo(1, duration, delay, immediately, onCompleted);
}

void UIFadeAnimation::Hide(float duration, float delay, bool immediately, const SimpleCallback& onCompleted) {
    FadeTo(0, duration, delay, immediately, onCompleted);
}

void UIFadeAnimation::FadeTo(float alpha, float duration, float delay, bool immediately,
                             const SimpleCallback& onCompleted) {
    // The handle can be empty when the group has been destroyed. The callback still runs, so a
    // caller that waits for the fade goes on.
    if (!m_fadeCanvasGroup) {
        // clang-format off
        Log::Error("CanvasGroup value cannot be null. Please ensure it is assigned in the Inspector or passed through the constructor.");
        // clang-format on
        onCompleted();
        return;
    }
    // This comes before the immediate branch too; otherwise a running tween would go on
    // overwriting the alpha set there.
    KillActive(m_fadeTweenCase);
    if (immediately) {
        m_fadeCanvasGroup->alpha = alpha;
        onCompleted();
        return;
    }
    // Starts from the opposite end whatever the alpha was: 0 for Show, 1 for Hide. It is set now,
    // so it also holds during the delay.
    m_fadeCanvasGroup->alpha = 1 - alpha;
    m_fadeTweenCase = Tween::DOFade(*m_fadeCanvasGroup, alpha, duration, delay, true).OnComplete(onCompleted);
}

} // namespace Tervallo::Core::UI
