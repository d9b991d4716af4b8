/*
 * Holds the settings, progress and callbacks of one tween. The setters only store values, while
 * StartTween and Kill also report to CoreTween. On its ticks, UpdateState advances the progress
 * and marks completion; InvokeCompleteEvent then empties the list of completion callbacks as it
 * runs them.
 */
#include "core/tween/TweenCase.h"

#include "core/tween/AnimationCurveEasingFunction.h"
#include "core/tween/CoreTween.h"
#include "engine/scene/Node.h"

namespace Tervallo::Core::Tween {

TweenCase& TweenCase::StartTween() {
    // A second start is ignored, so a running tween is not added twice, and a killed one cannot be
    // started again.
    if (!m_isActive && !m_isKilling) {
        CoreTween::AddTween(*this);
    }
    return *this;
}

TweenCase& TweenCase::SetEasing(Ease::Type ease) {
    m_easeFunction = &Ease::GetFunction(ease);
    return *this;
}

TweenCase& TweenCase::SetCurveEasing(const Curve& easingCurve) {
    return SetCustomEasing(std::make_shared<AnimationCurveEasingFunction>(easingCurve));
}

TweenCase& TweenCase::SetCustomEasing(std::shared_ptr<const Ease::IEasingFunction> easeFunction) {
    // Null keeps the present easing, so m_easeFunction always points to an object. The shared
    // pointer is stored first, because the raw one relies on it for its lifetime.
    if (easeFunction) {
        m_customEaseFunction = std::move(easeFunction);
        m_easeFunction = m_customEaseFunction.get();
    }
    return *this;
}

TweenCase& TweenCase::SetDelay(float delay) {
    m_delay = delay;
    // The waiting starts over: after 0.3 of a 0.5 second delay, setting 0.5 again waits the full
    // 0.5.
    m_currentDelay = 0;
    return *this;
}

TweenCase& TweenCase::SetDuration(float duration) {
    m_duration = duration;
    return *this;
}

TweenCase& TweenCase::SetUnscaledMode(bool isUnscaled) {
    m_isUnscaled = isUnscaled;
    return *this;
}

TweenCase& TweenCase::SetUpdateMethod(Tween::UpdateMethod updateMethod) {
    // The slot belongs to the holder of one update method, so changing the method afterwards would
    // point to the wrong holder.
    if (m_activeID == NO_SLOT) {
        m_updateMethod = updateMethod;
    }
    return *this;
}

TweenCase& TweenCase::OnComplete(SimpleCallback callback) {
    m_tweenCompleted.push_back(std::move(callback));
    return *this;
}

TweenCase& TweenCase::OnTimeReached(float t, SimpleCallback callback) {
    m_callbackData.push_back({std::move(callback), t});
    return *this;
}

TweenCase& TweenCase::Pause() {
    m_isPaused = true;
    return *this;
}

TweenCase& TweenCase::Resume() {
    m_isPaused = false;
    return *this;
}

TweenCase& TweenCase::Kill() {
    if (!m_isKilling) {
        // Both flags are set before CoreTween hears of it, so IsActive is false at once and a
        // repeated Kill does nothing.
        m_isActive = false;
        m_isKilling = true;
        CoreTween::MarkForKilling(*this);
    }
    return *this;
}

TweenCase& TweenCase::Complete() {
    m_state = 1;
    // IsCompleted is true from here on, although the final value and the callbacks wait for the
    // tick. The pause is lifted so that this tick can finish a paused tween.
    m_isCompleted = true;
    return Resume();
}

float TweenCase::Interpolate(float p) const {
    return m_easeFunction->Interpolate(p);
}

void TweenCase::SetParentObject(Node& in_parentObject) {
    m_parentObject = &in_parentObject;
}

void TweenCase::UpdateState(float deltaTime) {
    // No duration completes on the first step, even on one in which no time passes (0 / 0 is not a number).
    const float step = deltaTime / m_duration;
    // Written as "step < 1" so that infinity and not-a-number both fall through to 1. A step adds
    // at most 1: from 0.9, a step of 0.25 gives 1.15 and completes.
    m_state += step < 1 ? step : 1;
    if (m_state >= 1) {
        m_isCompleted = true;
        return;
    }
    // By index, because a callback may add another.
    for (std::size_t index = 0; index < m_callbackData.size(); ++index) {
        // Compares with <= because a step can jump over t: going from 0.4 to 0.6 runs a callback
        // set at 0.5. The entry is emptied before the call, so the callback runs once and is not
        // moved if it adds another.
        if (m_callbackData[index].t <= m_state) {
            std::exchange(m_callbackData[index].callback, nullptr)();
        }
    }
}

void TweenCase::InvokeCompleteEvent() {
    // The list is taken out first, so a callback that calls OnComplete adds to a fresh list and
    // does not disturb this loop.
    for (const SimpleCallback& callback : std::exchange(m_tweenCompleted, {})) {
        callback();
    }
}

TweenCase* TweenHandle::operator->() const {
    if (!m_tween) {
        ThrowEmptyHandle(typeid(TweenCase*));
    }
    return m_tween.get();
}

TweenCase& Start(const std::shared_ptr<TweenCase>& in_tween, float in_time, float in_delay, bool in_unscaledTime,
                 UpdateMethod in_updateMethod) {
    // The update method must be set before StartTween, which fixes it.
    return in_tween->SetDuration(in_time)
        .SetDelay(in_delay)
        .SetUnscaledMode(in_unscaledTime)
        .SetUpdateMethod(in_updateMethod)
        .StartTween();
}

} // namespace Tervallo::Core::Tween
