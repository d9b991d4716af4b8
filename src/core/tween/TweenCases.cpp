/*
 * Animates positions, alphas and scales of widgets and nodes. Each class reads its target's start
 * value in its constructor, and the DO functions wrap it in a shared pointer and hand it to Start
 * with the duration, delay, clock and update phase. From then on a TweensHolder drives the tween
 * once per tick: it checks Validate, advances the state and calls Invoke, then DefaultComplete
 * when the state has run out. The position and alpha tweens supply just a setter, Show, while
 * PushScale works out its value itself because it has two legs.
 */
#include "core/tween/TweenCases.h"

#include "core/CoreExtensions.h"
#include "core/tween/TweenCaseFunction.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Graphic.h"
#include "engine/widgets/RectTransform.h"

#include <algorithm>

namespace Tervallo::Core::Tween {

inline namespace RectTransformTweenCases {

// Since the start is read at construction, a move of the rectangle during the delay is not taken
// into account.
class AnchoredPosition final : public TweenCaseFunction<RectTransform, Vec2> {
public:
    AnchoredPosition(RectTransform& in_rectangle, Vec2 in_resultValue)
        : TweenCaseFunction(in_rectangle, in_rectangle.AnchoredPosition(), in_resultValue) {}

private:
    void Show(Vec2 in_position) override { TweenObject().SetAnchoredPosition(in_position); }
};

// The start value is put together from two places: x and y are the anchored position, z is the
// node's local z. Show splits the vector the same way.
class AnchoredPosition3D final : public TweenCaseFunction<RectTransform, Vec3> {
public:
    AnchoredPosition3D(RectTransform& in_rectangle, Vec3 in_resultValue)
        : TweenCaseFunction(in_rectangle, {in_rectangle.AnchoredPosition(), in_rectangle.GetNode().LocalPosition().z},
                            in_resultValue) {}

private:
    void Show(Vec3 in_position) override {
        TweenObject().SetAnchoredPosition(Vec2(in_position));
        Node& node = TweenObject().GetNode();
        // The local x and y are read back after the anchored position has been set, so that just z
        // changes here. Read earlier, they would put the node back where it was a tick ago.
        node.SetLocalPosition({Vec2(node.LocalPosition()), in_position.z});
    }
};

TweenCase& DOAnchoredPosition(RectTransform& tweenObject, Vec2 resultValue, float time, float delay, bool unscaledTime,
                              UpdateMethod updateMethod) {
    return Start(std::make_shared<AnchoredPosition>(tweenObject, resultValue), time, delay, unscaledTime, updateMethod);
}

// The type of the result value picks the overload: a Vec2 leaves the node's z alone, a Vec3 drives
// it too.
TweenCase& DOAnchoredPosition(RectTransform& tweenObject, Vec3 resultValue, float time, float delay, bool unscaledTime,
                              UpdateMethod updateMethod) {
    return Start(std::make_shared<AnchoredPosition3D>(tweenObject, resultValue), time, delay, unscaledTime,
                 updateMethod);
}

} // namespace RectTransformTweenCases

inline namespace GraphicTweenCases {

class Fade final : public TweenCaseFunction<Graphic, float> {
public:
    Fade(Graphic& in_graphic, float in_resultValue)
        : TweenCaseFunction(in_graphic, in_graphic.GetColor().a, in_resultValue) {}

private:
    void Show(float in_alpha) override { SetAlpha(TweenObject(), in_alpha); }
};

// The inline namespaces make this and the CanvasGroup version overloads of one name, so the type
// of the target decides which tween is built.
TweenCase& DOFade(Graphic& tweenObject, float resultValue, float time, float delay, bool unscaledTime,
                  UpdateMethod tweenType) {
    return Start(std::make_shared<Fade>(tweenObject, resultValue), time, delay, unscaledTime, tweenType);
}

} // namespace GraphicTweenCases

inline namespace UITweenCases {

// Drives the group's own alpha field and leaves the colours of the graphics alone.
class CanvasGroupFade final : public TweenCaseFunction<CanvasGroup, float> {
public:
    CanvasGroupFade(CanvasGroup& in_group, float in_resultValue)
        : TweenCaseFunction(in_group, in_group.alpha, in_resultValue) {}

private:
    void Show(float in_alpha) override { TweenObject().alpha = in_alpha; }
};

TweenCase& DOFade(CanvasGroup& tweenObject, float resultValue, float time, float delay, bool unscaledTime,
                  UpdateMethod updateMethod) {
    return Start(std::make_shared<CanvasGroupFade>(tweenObject, resultValue), time, delay, unscaledTime, updateMethod);
}

} // namespace UITweenCases

inline namespace TransformTweenCases {

// Scales a node from its present scale to a first value and on to a second. The tween has one
// running state for both legs, and ScaleAfter decides from the elapsed time which leg applies.
class PushScale final : public TweenCase {
public:
    PushScale(Node& in_node, Vec3 in_firstScale, Vec3 in_secondScale, float in_firstTime, Ease::Type in_firstEasing,
              Ease::Type in_secondEasing)
        : m_startValue(in_node.LocalScale()), m_firstScaleValue(in_firstScale), m_secondScaleValue(in_secondScale),
          m_firstTime(in_firstTime), m_firstScaleEasing(in_firstEasing), m_secondScaleEasing(in_secondEasing) {
        // PushScale derives straight from TweenCase, so it has to name its target itself:
        // Validate, Invoke and DefaultComplete all reach the node through ParentObject().
        SetParentObject(in_node);
    }

private:
    static Vec3 AlongLeg(Vec3 in_from, Vec3 in_to, float in_elapsed, float in_time, Ease::Type in_easing) {
        // A leg of no length stays at its start instead of dividing by zero. The clamp absorbs
        // rounding that would carry the elapsed time slightly past the end of the leg.
        const float progress = in_time > 0 ? std::clamp(in_elapsed / in_time, 0.0F, 1.0F) : 0;
        return Lerp(in_from, in_to, Ease::Interpolate(progress, in_easing));
    }

    [[nodiscard]] Vec3 ScaleAfter(float in_elapsed) const {
        // The moment at which the legs meet belongs to the first, with progress 1, so the first
        // scale is reached before the second leg sets out from it.
        if (in_elapsed <= m_firstTime) {
            return AlongLeg(m_startValue, m_firstScaleValue, in_elapsed, m_firstTime, m_firstScaleEasing);
        }
        // The second leg gets whatever the first leaves of the whole duration. With legs of 0.1
        // and 0.3 seconds and a state of 0.625, 0.25 seconds have passed: 0.15 of the 0.3 seconds,
        // so the second leg is at progress 0.5.
        const float secondTime = Duration() - m_firstTime;
        return AlongLeg(m_firstScaleValue, m_secondScaleValue, in_elapsed - m_firstTime, secondTime,
                        m_secondScaleEasing);
    }

    // The holder asks this before each step and again after the timed callbacks, so Invoke can use
    // the node without a test of its own.
    [[nodiscard]] bool Validate() const override { return static_cast<bool>(ParentObject()); }
    void Invoke(float /*deltaTime*/) override { ParentObject()->SetLocalScale(ScaleAfter(Duration() * State())); }
    // Sets the second scale exactly, whatever the last Invoke made of rounding and easing. The
    // holder calls it before the completion callbacks, which therefore see the final scale.
    void DefaultComplete() override { ParentObject()->SetLocalScale(m_secondScaleValue); }

    Vec3 m_startValue;
    Vec3 m_firstScaleValue;
    Vec3 m_secondScaleValue;
    // Seconds, like the duration. The length of the second leg is not stored but derived in
    // ScaleAfter.
    float m_firstTime;
    Ease::Type m_firstScaleEasing;
    Ease::Type m_secondScaleEasing;
};

TweenCase& DOPushScale(Node& tweenObject, Vec3 firstScale, Vec3 secondScale, float firstScaleTime,
                       float secondScaleTime, Ease::Type firstScaleEasing, Ease::Type secondScaleEasing, float delay,
                       bool unscaledTime, UpdateMethod tweenType) {
    const auto tween = std::make_shared<PushScale>(tweenObject, firstScale, secondScale, firstScaleTime,
                                                   firstScaleEasing, secondScaleEasing);
    // The duration must be the sum of both legs, because ScaleAfter subtracts the first time from
    // it to find the second.
    return Start(tween, firstScaleTime + secondScaleTime, delay, unscaledTime, tweenType);
}

} // namespace TransformTweenCases

} // namespace Tervallo::Core::Tween
