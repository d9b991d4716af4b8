// Moves its content inside the content's parent, which clips it: by dragging, with inertia, and by the wheel.
//
// Settings: content, horizontal (false), vertical (true).
#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

#include <optional>

namespace Tervallo::inline Engine {

class RectTransform;

class ScrollView final : public Component {
public:
    void Declare(Settings& settings) override;

    [[nodiscard]] RectTransform& Content() const { return *m_content; }
    /// The content's parent.
    [[nodiscard]] RectTransform& Window() const { return *m_window; }
    [[nodiscard]] bool IsHorizontal() const { return m_isHorizontal; }
    [[nodiscard]] bool IsVertical() const { return m_isVertical; }
    /// 0: the content's left or bottom edge is at the window's; 1: its right or top edge is.
    [[nodiscard]] Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(Vec2 position);

    /// For the pointer. Points are in the window's space.
    void Halt();
    void BeginDrag(Vec2 point);
    void Drag(Vec2 point);
    void EndDrag() { m_grip.reset(); }
    void TurnWheel(float notches);

private:
    void OnLoaded() override;
    void OnDisable() override;
    void OnAfterFrame(float deltaTime) override;

    void Coast(float seconds);
    void FollowWheel(float seconds);

    /// How far the window's lower-left corner lies inside the content, in the window's units.
    [[nodiscard]] Vec2 Offset() const;
    /// Only along the axes that scroll.
    void SetOffset(Vec2 offset);
    /// The offsets at which the content fills the window.
    [[nodiscard]] Rect Range() const;
    [[nodiscard]] Vec2 Clamp(Vec2 offset) const;

    Handle<RectTransform> m_content;
    Handle<RectTransform> m_window;
    bool m_isHorizontal = false;
    bool m_isVertical = true;

    std::optional<Vec2> m_grip; ///< During a drag: the offset plus the pointer, which stays the same.
    Vec2 m_lastOffset;
    Vec2 m_velocity;
    Vec2 m_wheelDistance; ///< Still to go.
};

} // namespace Tervallo::inline Engine
