/*
 * Works out the normalized position, 0 to 1 on each axis, that centres a point in the window, and
 * applies it at once or over several frames. The versions for an item first turn its centre into a
 * point, and the coroutines fix their target before they begin to move.
 */
#include "core/ui/ScrollViewUtils.h"

#include "engine/scene/Scene.h"

using namespace Tervallo;

Vec2 ScrollViewUtils::CalculateFocusedScrollPosition(const ScrollView& scrollView, Vec2 focusPoint) {
    const Vec2 scale = scrollView.Content().GetNode().LocalScale();
    const Vec2 window = scrollView.Window().LocalRect().size;
    // How far the content can slide, in the window's units: content of 1000 at scale 1 in a window
    // of 400 can travel 600.
    const Vec2 travel = scrollView.Content().LocalRect().size * scale - window;

    // An axis that does not scroll, or whose content fits the window, keeps its present position.
    Vec2 position = scrollView.NormalizedPosition();
    for (const auto& [axis, scrolls] :
         {std::pair(0, scrollView.IsHorizontal()), std::pair(1, scrollView.IsVertical())}) {
        if (scrolls && travel[axis] > 0) {
            // With a travel of 600 and a window of 400, a point at 500 gives (500 - 200) / 600 =
            // 0.5. A point at 100 would give less than 0 and is held at the edge.
            position[axis] = std::clamp((focusPoint[axis] * scale[axis] - window[axis] / 2) / travel[axis], 0.0F, 1.0F);
        }
    }
    return position;
}

Vec2 ScrollViewUtils::CalculateFocusedScrollPosition(const ScrollView& scrollView, const RectTransform& item) {
    const RectTransform& content = scrollView.Content();
    const Vec2 center = content.GetNode().ToLocal(item.GetNode().ToWorld({item.LocalRect().Center(), 0}));
    // Local coordinates count from the node's origin, so the rectangle's corner is subtracted to
    // count from the lower left.
    return CalculateFocusedScrollPosition(scrollView, center - content.LocalRect().position);
}

void ScrollViewUtils::FocusAtPoint(ScrollView& scrollView, Vec2 focusPoint) {
    scrollView.SetNormalizedPosition(CalculateFocusedScrollPosition(scrollView, focusPoint));
}

void ScrollViewUtils::FocusOnItem(ScrollView& scrollView, const RectTransform& item) {
    scrollView.SetNormalizedPosition(CalculateFocusedScrollPosition(scrollView, item));
}

// The handle is taken by value, so the coroutine has its own while it is suspended. The speed must
// be above zero, or t would never reach 1.
Routine ScrollViewUtils::LerpToScrollPositionCoroutine(Handle<ScrollView> scrollView, Vec2 targetNormalizedPos,
                                                       float speed) {
    const Vec2 start = scrollView->NormalizedPosition();
    for (float t = 0; t < 1; t += speed * GameClock().UnscaledDelta()) {
        // Halfway through, at t = 0.5, three quarters of the way are done: 1 - 0.5 * 0.5 = 0.75.
        scrollView->SetNormalizedPosition(Lerp(start, targetNormalizedPos, 1 - (1 - t) * (1 - t)));
        co_await Wait{};
    }
    // The loop ends as soon as t reaches or passes 1, without writing that step, so the target is
    // set exactly here.
    scrollView->SetNormalizedPosition(targetNormalizedPos);
}

Routine ScrollViewUtils::FocusAtPointCoroutine(Handle<ScrollView> scrollView, Vec2 focusPoint, float speed) {
    const Vec2 target = CalculateFocusedScrollPosition(*scrollView, focusPoint);
    co_await LerpToScrollPositionCoroutine(scrollView, target, speed);
}

Routine ScrollViewUtils::FocusOnItemCoroutine(Handle<ScrollView> scrollView, Handle<RectTransform> item, float speed) {
    const Vec2 target = CalculateFocusedScrollPosition(*scrollView, *item);
    co_await LerpToScrollPositionCoroutine(scrollView, target, speed);
}
