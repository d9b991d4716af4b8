// Ending tweens early, for an owner that need not know whether it has one, or whether that is still running.
// Those that return a bool tell whether there was anything to do.
#pragma once

#include "core/tween/TweenCaseCollection.h"

namespace Tervallo::Core::Tween::inline TweenExtensions {

[[nodiscard]] bool ExistsAndActive(const TweenHandle& tweenCase);

bool KillActive(const TweenHandle& tweenCase);
void KillActive(std::span<const TweenHandle> tweenCases);
/// Leaves a complete collection alone.
bool KillActive(const std::shared_ptr<TweenCaseCollection>& caseCollection);

bool CompleteActive(const TweenHandle& tweenCase);
void CompleteActive(std::span<const TweenHandle> tweenCases);

} // namespace Tervallo::Core::Tween::inline TweenExtensions
