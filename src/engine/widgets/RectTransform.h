// A widget's rectangle, anchored in its parent's. It sets its node's local x and y; rotation and scale stay the node's.
// Anchors and pivot run from 0 (left, bottom) to 1 (right, top). The layout is up to date after every change, from
// OnLoaded on and on inactive nodes too. Moving the node itself adds to the anchored position.
//
// Settings: anchor ([x, y], both anchors at one point; the middle by default), or anchorMin and anchorMax, or stretch
// (true: the whole parent); pivot; position (of the pivot, from the anchors); size (added to the span of the anchors).
// Animatable: anchoredPosition.
#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Animatable.h"
#include "engine/scene/Component.h"

#include <optional>

namespace Tervallo::inline Engine {

class RectTransform final : public Component, public Animatable {
public:
    void Declare(Settings& settings) override;
    [[nodiscard]] Setter FindProperty(std::string_view name) override;

    [[nodiscard]] Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 position);
    [[nodiscard]] Vec2 SizeDelta() const { return m_sizeDelta; }
    void SetSizeDelta(Vec2 size);
    [[nodiscard]] Vec2 AnchorMin() const { return m_anchorMin; }
    [[nodiscard]] Vec2 AnchorMax() const { return m_anchorMax; }
    void SetAnchors(Vec2 anchorMin, Vec2 anchorMax);
    [[nodiscard]] Vec2 Pivot() const { return m_pivot; }

    /// In the node's own space, whose origin is the pivot.
    [[nodiscard]] Rect LocalRect() const { return {-m_pivot * m_size, m_size}; }
    /// Whether a point of the screen, in pixels, lies inside.
    [[nodiscard]] bool ContainsScreenPoint(Vec2 point) const;
    /// A point of the screen in the node's own space; nothing when the widget has no area or is not on the screen
    /// canvas.
    [[nodiscard]] std::optional<Vec2> ScreenToLocal(Vec2 point) const;

private:
    void OnLoaded() override { LayOut(); }
    void OnCreate() override { LayOut(); }
    void OnParentChanged() override { LayOut(); }

    void LayOut();
    void Place();

    Vec2 m_anchorMin{0.5F};
    Vec2 m_anchorMax{0.5F};
    Vec2 m_pivot{0.5F};
    Vec2 m_anchoredPosition;
    Vec2 m_sizeDelta;

    Vec2 m_size;
    Vec2 m_anchorPoint; ///< What the anchored position is measured from, in the parent's space.
    Vec2 m_placedAt;    ///< Where the layout last put the node.
};

} // namespace Tervallo::inline Engine
