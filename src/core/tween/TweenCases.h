// Tweens of widgets and nodes. Each starts from the value that its target has now, however long its delay, and is
// dropped without its callbacks when the target is destroyed. There is one family for each kind of target.
#pragma once

#include "core/tween/TweenCase.h"

namespace Tervallo::inline Engine {
class CanvasGroup;
class Graphic;
class Node;
class RectTransform;
} // namespace Tervallo::inline Engine

namespace Tervallo::Core::Tween {

inline namespace RectTransformTweenCases {
TweenCase& DOAnchoredPosition(RectTransform& tweenObject, Vec2 resultValue, float time, float delay = 0,
                              bool unscaledTime = false, UpdateMethod updateMethod = UpdateMethod::Update);
/// The third coordinate is the node's local z.
TweenCase& DOAnchoredPosition(RectTransform& tweenObject, Vec3 resultValue, float time, float delay = 0,
                              bool unscaledTime = false, UpdateMethod updateMethod = UpdateMethod::Update);
} // namespace RectTransformTweenCases

inline namespace GraphicTweenCases {
/// Only the alpha: the graphic may be recoloured meanwhile.
TweenCase& DOFade(Graphic& tweenObject, float resultValue, float time, float delay = 0, bool unscaledTime = false,
                  UpdateMethod tweenType = UpdateMethod::Update);
} // namespace GraphicTweenCases

inline namespace UITweenCases {
TweenCase& DOFade(CanvasGroup& tweenObject, float resultValue, float time, float delay = 0, bool unscaledTime = false,
                  UpdateMethod updateMethod = UpdateMethod::Update);
} // namespace UITweenCases

inline namespace TransformTweenCases {
/// The local scale, in two legs with an easing each.
TweenCase& DOPushScale(Node& tweenObject, Vec3 firstScale, Vec3 secondScale, float firstScaleTime,
                       float secondScaleTime, Ease::Type firstScaleEasing = Ease::Type::Linear,
                       Ease::Type secondScaleEasing = Ease::Type::Linear, float delay = 0, bool unscaledTime = false,
                       UpdateMethod tweenType = UpdateMethod::Update);
} // namespace TransformTweenCases

} // namespace Tervallo::Core::Tween
