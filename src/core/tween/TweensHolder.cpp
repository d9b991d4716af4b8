#include "core/tween/TweensHolder.h"

#include "engine/base/Log.h"
#include "engine/scene/Scene.h"

#include <algorithm>

namespace Tervallo::Core::Tween {
namespace {

constexpr std::size_t SLOTS_ADDED_WHEN_FULL = 50;

} // namespace

TweensHolder::TweensHolder(Tween::UpdateMethod in_updateMethod, int in_defaultAmount)
    : m_updateMethod(in_updateMethod), m_tweens(static_cast<std::size_t>(in_defaultAmount)) {
    m_killingTweens.reserve(m_tweens.size());
}

void TweensHolder::AddTween(TweenCase& tween) {
    if (m_tweensCount >= std::ssize(m_tweens)) {
        m_tweens.resize(m_tweens.size() + SLOTS_ADDED_WHEN_FULL);
    }
    ReorganizeUpdateActiveTweens();
    Slot(m_tweensCount) = tween.shared_from_this();
    m_maxActiveLookupID = m_tweensCount++;
    tween.m_activeID = m_maxActiveLookupID;
    tween.m_isActive = true;
}

void TweensHolder::Update(float deltaTime, float unscaledDeltaTime) {
    if (!HasActiveTweens()) {
        return;
    }
    ReorganizeUpdateActiveTweens();
    // With a share in each tween, because its callbacks may move the slots, or unload them.
    for (int id = 0; id < m_tweensCount; ++id) {
        const std::shared_ptr<TweenCase> tween = Slot(id);
        try {
            Step(*tween, tween->m_isUnscaled ? unscaledDeltaTime : deltaTime);
        } catch (const std::exception& error) {
            // Let out, the error would end every tick here: the tweens behind this one would never move again.
            Log::Error("{}", error.what());
            tween->Kill();
        }
    }
    RemoveKilledTweens();
}

void TweensHolder::MarkForKilling(TweenCase& tween) {
    const int id = tween.m_activeID;
    if (id != NO_SLOT && id <= m_maxActiveLookupID && Slot(id).get() == &tween) {
        m_killingTweens.push_back(&tween);
    }
}

void TweensHolder::Unload() {
    for (std::shared_ptr<TweenCase>& slot : m_tweens) {
        if (const std::shared_ptr<TweenCase> tween = std::exchange(slot, nullptr)) {
            // Dropped unheard, as at removal: else a collection and its running tweens would keep each other.
            tween->m_tweenCompleted.clear();
        }
    }
    m_killingTweens.clear();
    m_tweensCount = 0;
    m_reorganizeFromID = NO_SLOT;
    m_maxActiveLookupID = NO_SLOT;
}

void TweensHolder::Step(TweenCase& in_tween, float in_step) {
    if (!in_tween.Validate()) {
        in_tween.Kill();
    }
    const bool isTimeStopped = !in_tween.m_isUnscaled && GameClock().TimeScale() == 0;
    if (!in_tween.m_isActive || in_tween.m_isPaused || isTimeStopped) {
        return;
    }
    if (in_tween.m_delay > in_tween.m_currentDelay) {
        in_tween.UpdateDelay(in_step);
    } else {
        in_tween.UpdateState(in_step);
        // A timed callback may just have destroyed the target.
        if (!in_tween.Validate()) {
            return;
        }
        in_tween.Invoke(in_step);
    }
    if (in_tween.m_isCompleted) {
        in_tween.DefaultComplete();
        in_tween.InvokeCompleteEvent();
        in_tween.Kill();
    }
}

void TweensHolder::TellTweens(TweenCase& (TweenCase::*in_operation)()) {
    for (int id = 0; id <= m_maxActiveLookupID; ++id) {
        if (TweenCase* tween = Slot(id).get()) {
            (tween->*in_operation)();
        }
    }
}

void TweensHolder::RemoveKilledTweens() {
    while (!m_killingTweens.empty()) {
        TweenCase& tween = *m_killingTweens.back();
        m_killingTweens.pop_back();
        RemoveActiveTween(tween);
    }
}

void TweensHolder::RemoveActiveTween(TweenCase& tween) {
    const int id = std::exchange(tween.m_activeID, NO_SLOT);
    m_reorganizeFromID = RequiresActiveReorganization() ? std::min(m_reorganizeFromID, id) : id;
    --m_tweensCount;
    const std::shared_ptr<TweenCase> share = std::move(Slot(id));
    // Callbacks that will never run may hold whoever holds the tween, as those of a collection do.
    tween.m_tweenCompleted.clear();
}

void TweensHolder::ReorganizeUpdateActiveTweens() {
    if (!RequiresActiveReorganization()) {
        return;
    }
    int gap = std::exchange(m_reorganizeFromID, NO_SLOT);
    for (int id = gap + 1; id <= m_maxActiveLookupID; ++id) {
        if (Slot(id)) {
            Slot(id)->m_activeID = gap;
            Slot(gap++) = std::move(Slot(id));
        }
    }
    m_maxActiveLookupID = gap - 1;
}

} // namespace Tervallo::Core::Tween
