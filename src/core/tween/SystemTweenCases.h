// The tweens that have no target. CoreTween makes and starts them.
#pragma once

#include "core/tween/TweenCaseFunction.h"
#include "engine/math/Color.h"

namespace Tervallo::Core::Tween::SystemTweenCases {

/// A timer: it only lets its duration pass.
class Default final : public TweenCase {
    void Invoke(float /*deltaTime*/) override {}
    void DefaultComplete() override {}
};

/// Lets `in_framesOffset` ticks pass, and calls back on the one after.
class NextFrame final : public TweenCase {
public:
    NextFrame(SimpleCallback in_callback, int in_framesOffset)
        : m_callback(std::move(in_callback)), m_framesOffset(in_framesOffset) {}

private:
    void Invoke(float /*deltaTime*/) override {
        if (m_framesOffset > 0) {
            --m_framesOffset;
        } else {
            Complete();
        }
    }
    void DefaultComplete() override { m_callback(); }

    SimpleCallback m_callback;
    int m_framesOffset;
};

/// Hands each value on the way to its callback.
template <class TValue>
class ReportedValue final : public ValueTweenCase<TValue> {
public:
    ReportedValue(TValue in_startValue, TValue in_resultValue, Callback<TValue> in_callback)
        : ValueTweenCase<TValue>(in_startValue, in_resultValue), m_callback(std::move(in_callback)) {}

private:
    void Show(TValue in_value) override { m_callback(in_value); }

    Callback<TValue> m_callback;
};

using Float = ReportedValue<float>;
using ColorCase = ReportedValue<Color>;

/// Hands itself to its callback on every tick.
class Condition final : public TweenCase {
public:
    explicit Condition(Callback<TweenCase&> in_callback) : m_callback(std::move(in_callback)) {}

private:
    void Invoke(float /*deltaTime*/) override { m_callback(*this); }
    void DefaultComplete() override {}

    Callback<TweenCase&> m_callback;
};

} // namespace Tervallo::Core::Tween::SystemTweenCases
