// Several tweens that are completed, killed and waited for as one.
// A shared_ptr must own it: its running tweens take a share, so that it reports even if nobody else keeps it.
#pragma once

#include "core/tween/TweenCase.h"

#include <span>

namespace Tervallo::Core::Tween {

class TweenCaseCollection final : public std::enable_shared_from_this<TweenCaseCollection> {
public:
    void AddTween(TweenCase& tweenCase);
    [[nodiscard]] std::span<const TweenHandle> TweenCases() const { return m_tweenCases; }

    [[nodiscard]] bool IsComplete() const;
    void Complete();
    void Kill();
    /// Runs when a tween reports its end and all are complete.
    void OnComplete(SimpleCallback callback) { m_tweensCompleted.push_back(std::move(callback)); }

private:
    void OnTweenCaseComplete();

    std::vector<TweenHandle> m_tweenCases;
    std::vector<SimpleCallback> m_tweensCompleted;
};

/// Adds the tween, to a new collection when there is none yet.
[[nodiscard]] std::shared_ptr<TweenCaseCollection> operator+(std::shared_ptr<TweenCaseCollection> caseCollection,
                                                             TweenCase& tweenCase);

} // namespace Tervallo::Core::Tween
