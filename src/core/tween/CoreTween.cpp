/*
 * Creates tweens and hands each to the holder for its update method, where the physics step, the
 * frame or the late frame advances it. The static calls work on the component that s_instance
 * points to, so adding, pausing, resuming, removing and collecting need Initialize to have run
 * first. Killing a single tween and the coroutine calls also cope with having no instance.
 */
#include "core/tween/CoreTween.h"

#include "core/tween/SystemTweenCases.h"
#include "engine/scene/Scene.h"

#include <limits>

namespace Tervallo::Core::Tween {
namespace {

// The duration for tweens that wait for a frame or a condition, so that running out of time does
// not end them.
constexpr float FOREVER = std::numeric_limits<float>::max();

} // namespace

Handle<CoreTween> CoreTween::s_instance;

void CoreTween::Initialize() {
    // The component initialised last receives the static calls.
    s_instance = this;
}

TweenHandle CoreTween::DelayedCall(float in_delay, SimpleCallback in_callback, bool in_unscaledTime,
                                   UpdateMethod in_tweenType) {
    // Without a delay the callback runs before this function returns, and the caller gets an empty
    // handle. A delay of 0.5 instead becomes the duration of an otherwise idle tween, whose
    // completion runs the callback; the tween's own start delay stays 0.
    if (in_delay <= 0) {
        in_callback();
        return {};
    }
    const auto timer = std::make_shared<SystemTweenCases::Default>();
    timer->OnComplete(std::move(in_callback));
    return Start(timer, in_delay, 0, in_unscaledTime, in_tweenType);
}

TweenCase& CoreTween::NextFrame(SimpleCallback callback, int framesOffset, bool unscaledTime,
                                UpdateMethod updateMethod) {
    return Start(std::make_shared<SystemTweenCases::NextFrame>(std::move(callback), framesOffset), FOREVER, 0,
                 unscaledTime, updateMethod);
}

TweenCase& CoreTween::DoFloat(float startValue, float resultValue, float time, TweenFloatCallback callback, float delay,
                              bool unscaledTime, UpdateMethod tweenType) {
    return Start(std::make_shared<SystemTweenCases::Float>(startValue, resultValue, std::move(callback)), time, delay,
                 unscaledTime, tweenType);
}

TweenCase& CoreTween::DoColor(Color startValue, Color resultValue, float time, TweenColorCallback callback,
                              bool unscaledTime, UpdateMethod tweenType) {
    return Start(std::make_shared<SystemTweenCases::ColorCase>(startValue, resultValue, std::move(callback)), time, 0,
                 unscaledTime, tweenType);
}

TweenCase& CoreTween::DoWaitForCondition(TweenConditionCallback callback, bool unscaledTime, UpdateMethod tweenType) {
    return Start(std::make_shared<SystemTweenCases::Condition>(std::move(callback)), FOREVER, 0, unscaledTime,
                 tweenType);
}

void CoreTween::AddTween(TweenCase& in_tweenCase) {
    s_instance->Holder(in_tweenCase.UpdateMethod()).AddTween(in_tweenCase);
    // While a collection is open, a new tween joins it as well as its holder, whichever update
    // method it has.
    if (const auto& collection = s_instance->m_activeTweenCaseCollection) {
        collection->AddTween(in_tweenCase);
    }
}

void CoreTween::MarkForKilling(TweenCase& tween) {
    if (s_instance) {
        // The holder is found from the tween's present update method, which must therefore still
        // be the one it was added with.
        s_instance->Holder(tween.UpdateMethod()).MarkForKilling(tween);
    }
}

void CoreTween::Pause(UpdateMethod tweenType) {
    s_instance->Holder(tweenType).Pause();
}

void CoreTween::Resume(UpdateMethod tweenType) {
    s_instance->Holder(tweenType).Resume();
}

void CoreTween::Remove(UpdateMethod tweenType) {
    s_instance->Holder(tweenType).Kill();
}

void CoreTween::PauseAll() {
    s_instance->TellHolders(&TweensHolder::Pause);
}

void CoreTween::ResumeAll() {
    s_instance->TellHolders(&TweensHolder::Resume);
}

void CoreTween::RemoveAll() {
    s_instance->TellHolders(&TweensHolder::Kill);
}

std::shared_ptr<TweenCaseCollection> CoreTween::BeginTweenCaseCollection() {
    // Collections do not nest: a second call replaces the open one, which gets no more tweens, and
    // a single end then closes the new one. The caller's pointer keeps the collection alive after
    // that.
    return s_instance->m_activeTweenCaseCollection = std::make_shared<TweenCaseCollection>();
}

void CoreTween::EndTweenCaseCollection() {
    s_instance->m_activeTweenCaseCollection = nullptr;
}

RoutineId CoreTween::InvokeCoroutine(Routine routine) {
    // With no instance the routine is dropped unstarted, and None tells the caller so.
    return s_instance ? s_instance->StartRoutine(std::move(routine)) : RoutineId::None;
}

void CoreTween::StopCustomCoroutine(RoutineId routine) {
    if (s_instance) {
        s_instance->StopRoutine(routine);
    }
}

void CoreTween::OnPhysicsStep(float in_step) {
    // The unscaled time here is that of the physics step, not of the frame, because the two
    // advance at different rates.
    m_tweensHolder[TWEEN_FIXED_UPDATE].Update(in_step, GameClock().UnscaledStep());
}

void CoreTween::OnFrame(float in_deltaTime) {
    m_tweensHolder[TWEEN_UPDATE].Update(in_deltaTime, GameClock().UnscaledDelta());
}

void CoreTween::OnAfterFrame(float in_deltaTime) {
    m_tweensHolder[TWEEN_LATE_UPDATE].Update(in_deltaTime, GameClock().UnscaledDelta());
}

// s_instance empties by itself once the component is gone. Until then, others that are being destroyed with it may
// still start tweens, which simply never run.
void CoreTween::OnDestroy() {
    TellHolders(&TweensHolder::Unload);
}

TweensHolder& CoreTween::Holder(UpdateMethod in_updateMethod) {
    // The enumerator's number is the index, so it has to match the TWEEN_ constants used by the
    // update callbacks; at() throws for a number that has no holder.
    return m_tweensHolder.at(static_cast<std::size_t>(in_updateMethod));
}

void CoreTween::TellHolders(void (TweensHolder::*in_operation)()) {
    for (TweensHolder& holder : m_tweensHolder) {
        (holder.*in_operation)();
    }
}

} // namespace Tervallo::Core::Tween
