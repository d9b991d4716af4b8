// Fades a group of widgets in or out, in unscaled time. A new call cuts the running one short, whose callback then
// never runs.
#pragma once

#include "core/tween/TweenCase.h"
#include "engine/scene/Node.h"
#include "engine/widgets/CanvasGroup.h"

namespace Tervallo::Core::UI {

class UIFadeAnimation {
public:
    /// A node without a CanvasGroup is given one.
    explicit UIFadeAnimation(Node& node);
    explicit UIFadeAnimation(const Component& component) : UIFadeAnimation(component.GetNode()) {}

    void Show(float duration, float delay = 0, bool immediately = false, const SimpleCallback& onCompleted = {});
    void Hide(float duration, float delay = 0, bool immediately = false, const SimpleCallback& onCompleted = {});

private:
    void FadeTo(float alpha, float duration, float delay, bool immediately, const SimpleCallback& onCompleted);

    Handle<CanvasGroup> m_fadeCanvasGroup;
    Tween::TweenHandle m_fadeTweenCase;
};

} // namespace Tervallo::Core::UI
