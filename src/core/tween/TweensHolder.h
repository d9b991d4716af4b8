// The running tweens of one phase of the frame, in slots, in the order in which they were started.
// Callbacks start and kill tweens in the middle of a tick, so a killed tween keeps its slot until the tick is over.
// The gaps are closed all at once, before the next tick or the next addition.
#pragma once

#include "core/tween/TweenCase.h"

#include <span>

namespace Tervallo::Core::Tween {

class TweensHolder {
public:
    TweensHolder(Tween::UpdateMethod in_updateMethod, int in_defaultAmount);

    [[nodiscard]] Tween::UpdateMethod UpdateMethod() const { return m_updateMethod; }
    /// Every slot, the empty ones too.
    [[nodiscard]] std::span<const std::shared_ptr<TweenCase>> Tweens() const { return m_tweens; }

    void AddTween(TweenCase& tween);
    /// One tick. A tween that is added meanwhile takes part in it.
    void Update(float deltaTime, float unscaledDeltaTime);
    /// Has the tween removed at the end of this tick or the next. One that is not in this holder is ignored.
    void MarkForKilling(TweenCase& tween);

    void Pause() { TellTweens(&TweenCase::Pause); }
    void Resume() { TellTweens(&TweenCase::Resume); }
    void Kill() { TellTweens(&TweenCase::Kill); }
    /// Forgets every tween at the end of the game. The tweens are not told: none runs again, and their completion
    /// callbacks are dropped unheard.
    void Unload();

private:
    static constexpr int NO_SLOT = TweenCase::NO_SLOT;

    [[nodiscard]] bool HasActiveTweens() const { return m_tweensCount > 0; }
    [[nodiscard]] bool RequiresActiveReorganization() const { return m_reorganizeFromID != NO_SLOT; }
    [[nodiscard]] std::shared_ptr<TweenCase>& Slot(int in_id) { return m_tweens[static_cast<std::size_t>(in_id)]; }

    static void Step(TweenCase& in_tween, float in_step);
    void TellTweens(TweenCase& (TweenCase::*in_operation)());
    void RemoveKilledTweens();
    void RemoveActiveTween(TweenCase& tween);
    void ReorganizeUpdateActiveTweens();

    Tween::UpdateMethod m_updateMethod;
    std::vector<std::shared_ptr<TweenCase>> m_tweens;
    int m_tweensCount = 0;
    int m_reorganizeFromID = NO_SLOT;        ///< The lowest gap.
    int m_maxActiveLookupID = NO_SLOT;       ///< The highest slot that may be taken.
    std::vector<TweenCase*> m_killingTweens; ///< Each is kept alive by its slot.
};

} // namespace Tervallo::Core::Tween
