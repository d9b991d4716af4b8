/*
 * Groups tweens by adding a completion callback of its own to each active one. Whenever one
 * reports, the whole group is checked, and the collection's callbacks run if all are complete.
 */
#include "core/tween/TweenCaseCollection.h"

#include <algorithm>

namespace Tervallo::Core::Tween {

void TweenCaseCollection::AddTween(TweenCase& tweenCase) {
    // A tween that is not active gets no callback, but still counts in IsComplete. The captured
    // share keeps the collection alive until the tween drops its callbacks.
    if (tweenCase.IsActive()) {
        tweenCase.OnComplete([self = shared_from_this()] { self->OnTweenCaseComplete(); });
    }
    m_tweenCases.emplace_back(tweenCase);
}

bool TweenCaseCollection::IsComplete() const {
    // True for an empty collection. A tween killed before completing keeps it false.
    return std::ranges::all_of(m_tweenCases, [](const TweenHandle& in_tween) { return in_tween->IsCompleted(); });
}

void TweenCaseCollection::Complete() {
    for (const TweenHandle& tween : m_tweenCases) {
        tween->Complete();
    }
}

void TweenCaseCollection::Kill() {
    for (const TweenHandle& tween : m_tweenCases) {
        tween->Kill();
    }
}

void TweenCaseCollection::OnTweenCaseComplete() {
    // With tweens of 0.2 and 0.5 seconds, the first report finds one unfinished and does nothing;
    // the second runs the callbacks.
    if (IsComplete()) {
        // A copy, because a callback may add another.
        for (const SimpleCallback& callback : std::vector(m_tweensCompleted)) {
            callback();
        }
    }
}

std::shared_ptr<TweenCaseCollection> operator+(std::shared_ptr<TweenCaseCollection> caseCollection,
                                               TweenCase& tweenCase) {
    // Null is a valid start, so a caller can build up a group with repeated additions, keeping the
    // result each time.
    if (!caseCollection) {
        caseCollection = std::make_shared<TweenCaseCollection>();
    }
    caseCollection->AddTween(tweenCase);
    return caseCollection;
}

} // namespace Tervallo::Core::Tween
