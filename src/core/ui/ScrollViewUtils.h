// Scrolls a point or an item to the middle of a scroll view's window, as far as the content allows.
// Points are in the content's own units, from its lower-left corner.
#pragma once

#include "engine/widgets/RectTransform.h"
#include "engine/widgets/ScrollView.h"

class ScrollViewUtils {
    using Vec2 = Tervallo::Vec2;
    using Routine = Tervallo::Routine;
    using ScrollView = Tervallo::ScrollView;
    using RectTransform = Tervallo::RectTransform;
    template <class T>
    using Handle = Tervallo::Handle<T>;

public:
    [[nodiscard]] static Vec2 CalculateFocusedScrollPosition(const ScrollView& scrollView, Vec2 focusPoint);
    [[nodiscard]] static Vec2 CalculateFocusedScrollPosition(const ScrollView& scrollView, const RectTransform& item);

    static void FocusAtPoint(ScrollView& scrollView, Vec2 focusPoint);
    static void FocusOnItem(ScrollView& scrollView, const RectTransform& item);

    /// These start fast, slow down, and arrive after 1 / `speed` seconds of unscaled time.
    static Routine LerpToScrollPositionCoroutine(Handle<ScrollView> scrollView, Vec2 targetNormalizedPos, float speed);
    static Routine FocusAtPointCoroutine(Handle<ScrollView> scrollView, Vec2 focusPoint, float speed);
    static Routine FocusOnItemCoroutine(Handle<ScrollView> scrollView, Handle<RectTransform> item, float speed);
};
