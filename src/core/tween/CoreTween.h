// Ticks every tween, and makes those that have no target: delayed calls, frame counts, numbers and colours.
// Times are seconds of scaled time, unless a tween is unscaled. TweenCases.h has the tweens of widgets and nodes.
#pragma once

#include "core/AbstractCoreSystem.h"
#include "core/tween/TweenCaseCollection.h"
#include "core/tween/TweensHolder.h"
#include "engine/math/Color.h"

namespace Tervallo::Core::Tween {

using TweenFloatCallback = Callback<float>;
using TweenColorCallback = Callback<Color>;
using TweenConditionCallback = Callback<TweenCase&>;

class CoreTween final : public AbstractCoreSystem {
public:
    void Initialize() override;

    /// With a delay of 0 or less it calls back at once, and the handle is empty.
    static TweenHandle DelayedCall(float in_delay, SimpleCallback in_callback, bool in_unscaledTime = false,
                                   UpdateMethod in_tweenType = UpdateMethod::Update);
    /// Calls back on the next tick, or `framesOffset` ticks after it.
    static TweenCase& NextFrame(SimpleCallback callback, int framesOffset = 0, bool unscaledTime = false,
                                UpdateMethod updateMethod = UpdateMethod::Update);
    static TweenCase& DoFloat(float startValue, float resultValue, float time, TweenFloatCallback callback,
                              float delay = 0, bool unscaledTime = false,
                              UpdateMethod tweenType = UpdateMethod::Update);
    static TweenCase& DoColor(Color startValue, Color resultValue, float time, TweenColorCallback callback,
                              bool unscaledTime = false, UpdateMethod tweenType = UpdateMethod::Update);
    /// Calls back on every tick, until the callback completes or kills the tween that it is given.
    static TweenCase& DoWaitForCondition(TweenConditionCallback callback, bool unscaledTime = false,
                                         UpdateMethod tweenType = UpdateMethod::Update);

    /// Throws when the scene has no initialised CoreTween.
    static void AddTween(TweenCase& in_tweenCase);
    static void MarkForKilling(TweenCase& tween);

    static void Pause(UpdateMethod tweenType);
    static void Resume(UpdateMethod tweenType);
    static void Remove(UpdateMethod tweenType);
    static void PauseAll();
    static void ResumeAll();
    static void RemoveAll();

    /// The collection takes in every tween that is started until EndTweenCaseCollection.
    [[nodiscard]] static std::shared_ptr<TweenCaseCollection> BeginTweenCaseCollection();
    static void EndTweenCaseCollection();

    /// Runs a routine for a caller that is no component, or that may be switched off meanwhile.
    static RoutineId InvokeCoroutine(Routine routine);
    static void StopCustomCoroutine(RoutineId routine);

private:
    static constexpr auto TWEEN_UPDATE = static_cast<std::size_t>(UpdateMethod::Update);
    static constexpr auto TWEEN_FIXED_UPDATE = static_cast<std::size_t>(UpdateMethod::FixedUpdate);
    static constexpr auto TWEEN_LATE_UPDATE = static_cast<std::size_t>(UpdateMethod::LateUpdate);

    void OnPhysicsStep(float in_step) override;
    void OnFrame(float in_deltaTime) override;
    void OnAfterFrame(float in_deltaTime) override;
    void OnDestroy() override;

    [[nodiscard]] TweensHolder& Holder(UpdateMethod in_updateMethod);
    void TellHolders(void (TweensHolder::*in_operation)());

    static Handle<CoreTween> s_instance;

    /// By UpdateMethod, each with room for as many tweens as its phase is likely to see at once.
    std::array<TweensHolder, 3> m_tweensHolder{TweensHolder(UpdateMethod::Update, 300),
                                               TweensHolder(UpdateMethod::FixedUpdate, 30),
                                               TweensHolder(UpdateMethod::LateUpdate, 0)};
    std::shared_ptr<TweenCaseCollection> m_activeTweenCaseCollection; ///< Null unless tweens are being captured.
};

} // namespace Tervallo::Core::Tween
