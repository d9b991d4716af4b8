/*
 * Ends tweens and collections before their time, on handles that may be null or already finished.
 * The single versions report whether they acted, and the span versions go through a list and
 * report nothing.
 */
#include "core/tween/TweenExtensions.h"

namespace Tervallo::Core::Tween::inline TweenExtensions {

bool ExistsAndActive(const TweenHandle& tweenCase) {
    return tweenCase && tweenCase->IsActive();
}

bool KillActive(const TweenHandle& tweenCase) {
    // Covers the null handle as well, so the call below always has a tween.
    if (!ExistsAndActive(tweenCase)) {
        return false;
    }
    tweenCase->Kill();
    return true;
}

void KillActive(std::span<const TweenHandle> tweenCases) {
    for (const TweenHandle& tween : tweenCases) {
        KillActive(tween);
    }
}

bool KillActive(const std::shared_ptr<TweenCaseCollection>& caseCollection) {
    if (!caseCollection || caseCollection->IsComplete()) {
        return false;
    }
    caseCollection->Kill();
    return true;
}

bool CompleteActive(const TweenHandle& tweenCase) {
    if (!tweenCase || tweenCase->IsCompleted()) {
        return false;
    }
    tweenCase->Complete();
    return true;
}

void CompleteActive(std::span<const TweenHandle> tweenCases) {
    for (const TweenHandle& tween : tweenCases) {
        // Null and inactive entries are passed over, so a list may hold gaps and finished tweens.
        if (ExistsAndActive(tween)) {
            tween->Complete();
        }
    }
}

} // namespace Tervallo::Core::Tween::inline TweenExtensions
