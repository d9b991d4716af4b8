// One animation or timer. A factory returns it started, and its setters chain:
//
//     m_slide = DOAnchoredPosition(*m_panel, goal, 0.3F).SetEasing(ease).OnComplete({this, &Page::Done});
//     KillActive(m_slide);
//
// CoreTween keeps it until it ends; whoever needs it beyond the statement keeps a TweenHandle. Times are seconds.
#pragma once

#include "core/Callbacks.h"
#include "core/tween/Ease.h"

namespace Tervallo::inline Engine {
class Curve;
class Node;
}

namespace Tervallo::Core::Tween {

/// When a tween is stepped: each frame, each physics step, or after each frame.
enum class UpdateMethod { Update, FixedUpdate, LateUpdate };

class TweenCase : public std::enable_shared_from_this<TweenCase> {
public:
    static constexpr int NO_SLOT = -1;

    virtual ~TweenCase() = default;

    /// Hands the tween, which a shared_ptr must own, to CoreTween.
    TweenCase& StartTween();

    TweenCase& SetEasing(Ease::Type ease);
    TweenCase& SetCurveEasing(const Curve& easingCurve);
    TweenCase& SetCustomEasing(std::shared_ptr<const Ease::IEasingFunction> easeFunction);
    TweenCase& SetDelay(float delay);
    TweenCase& SetDuration(float duration);
    TweenCase& SetUnscaledMode(bool isUnscaled);
    /// Ignored once the tween has been started.
    TweenCase& SetUpdateMethod(Tween::UpdateMethod updateMethod);
    /// Adds a callback. None runs when the tween is killed or its target is destroyed.
    TweenCase& OnComplete(SimpleCallback callback);
    /// Runs once, on the step that brings the progress to `t`, unless that step completes the tween.
    TweenCase& OnTimeReached(float t, SimpleCallback callback);

    TweenCase& Pause();
    TweenCase& Resume();
    TweenCase& Kill();
    /// The next tick writes the final value and runs the callbacks.
    TweenCase& Complete();
    void Reset() { m_state = 0; }

    /// Its slot in its holder, or NO_SLOT.
    [[nodiscard]] int ActiveID() const { return m_activeID; }
    /// Started, and not yet over.
    [[nodiscard]] bool IsActive() const { return m_isActive; }
    [[nodiscard]] float CurrentDelay() const { return m_currentDelay; }
    [[nodiscard]] float Delay() const { return m_delay; }
    /// Progress from 0 to 1. The completing step can carry it further.
    [[nodiscard]] float State() const { return m_state; }
    [[nodiscard]] Tween::UpdateMethod UpdateMethod() const { return m_updateMethod; }
    [[nodiscard]] int UpdateMethodIndex() const { return static_cast<int>(m_updateMethod); }
    [[nodiscard]] float Duration() const { return m_duration; }
    [[nodiscard]] bool IsPaused() const { return m_isPaused; }
    [[nodiscard]] bool IsUnscaled() const { return m_isUnscaled; }
    [[nodiscard]] bool IsCompleted() const { return m_isCompleted; }
    [[nodiscard]] bool IsKilling() const { return m_isKilling; }
    /// The node of the target; empty for a tween that has none.
    [[nodiscard]] Handle<Node> ParentObject() const { return m_parentObject; }
    [[nodiscard]] float Interpolate(float p) const;

protected:
    void SetParentObject(Node& in_parentObject);

    /// False once the target is gone.
    [[nodiscard]] virtual bool Validate() const { return true; }
    /// Shows the current progress.
    virtual void Invoke(float deltaTime) = 0;
    /// Shows the final value.
    virtual void DefaultComplete() = 0;

private:
    friend class TweensHolder;

    struct CallbackData {
        SimpleCallback callback;
        float t;
    };

    void UpdateState(float deltaTime);
    void UpdateDelay(float deltaTime) { m_currentDelay += deltaTime; }
    void InvokeCompleteEvent();

    int m_activeID = NO_SLOT;
    float m_currentDelay = 0;
    float m_delay = 0;
    float m_state = 0;
    float m_duration = 0;
    Tween::UpdateMethod m_updateMethod = Tween::UpdateMethod::Update;
    bool m_isActive = false;
    bool m_isPaused = false;
    bool m_isUnscaled = false;
    bool m_isCompleted = false;
    bool m_isKilling = false;
    const Ease::IEasingFunction* m_easeFunction = &Ease::GetFunction(Ease::Type::Linear);
    std::shared_ptr<const Ease::IEasingFunction> m_customEaseFunction;
    std::vector<SimpleCallback> m_tweenCompleted;
    Handle<Node> m_parentObject;
    std::vector<CallbackData> m_callbackData;
};

/// A tween that its owner keeps in order to end it early, or none. It stays safe to use after the tween has ended.
class TweenHandle {
public:
    TweenHandle() = default;
    TweenHandle(TweenCase& in_tween) : m_tween(in_tween.shared_from_this()) {}

    explicit operator bool() const { return m_tween != nullptr; }
    /// Throws when there is none.
    TweenCase* operator->() const;

private:
    std::shared_ptr<TweenCase> m_tween;
};

/// How the factories start the tween that they have made.
TweenCase& Start(const std::shared_ptr<TweenCase>& in_tween, float in_time, float in_delay, bool in_unscaledTime,
                 UpdateMethod in_updateMethod);

} // namespace Tervallo::Core::Tween
