// The bases of the tweens that take one value from a start to a result. A derived class says how a value is shown.
#pragma once

#include "core/tween/TweenCase.h"
#include "engine/scene/Node.h"

namespace Tervallo::Core::Tween {

template <class TValue>
class ValueTweenCase : public TweenCase {
protected:
    ValueTweenCase(TValue in_startValue, TValue in_resultValue)
        : m_startValue(in_startValue), m_resultValue(in_resultValue) {}

private:
    virtual void Show(TValue in_value) = 0;

    void Invoke(float /*deltaTime*/) final { Show(Lerp(m_startValue, m_resultValue, Interpolate(State()))); }
    void DefaultComplete() final { Show(m_resultValue); }

    TValue m_startValue;
    TValue m_resultValue;
};

/// For a value of a component. It lasts only as long as that does.
template <class TBaseObject, class TValue>
class TweenCaseFunction : public ValueTweenCase<TValue> {
protected:
    TweenCaseFunction(TBaseObject& in_tweenObject, TValue in_startValue, TValue in_resultValue)
        : ValueTweenCase<TValue>(in_startValue, in_resultValue), m_tweenObject(&in_tweenObject) {
        this->SetParentObject(in_tweenObject.GetNode());
    }

    [[nodiscard]] TBaseObject& TweenObject() const { return *m_tweenObject; }

private:
    [[nodiscard]] bool Validate() const final { return static_cast<bool>(m_tweenObject); }

    Handle<TBaseObject> m_tweenObject;
};

} // namespace Tervallo::Core::Tween
