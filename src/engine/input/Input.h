// The pointer and the keyboard, as the window or the driver reported them for this frame.
// Positions are pixels from the lower-left corner of the screen.
#pragma once

#include "engine/math/Math.h"

#include <span>
#include <string>
#include <vector>

namespace Tervallo::inline Engine {

enum class Key { Space, Backspace };

struct InputEvent {
    enum class Kind { PointerDown, PointerMove, PointerUp, Wheel, Key, Text };

    Kind kind;
    Vec2 position{};   ///< Where the pointer is.
    float notches = 0; ///< Of the wheel; positive away from the player.
    Key key{};
    std::string text{};
};

class Input {
public:
    void PressPointer(Vec2 position);
    void MovePointer(Vec2 position);
    void ReleasePointer();
    void TurnWheel(float notches);
    void PressKey(Key key);
    void TypeText(std::string text);
    /// Forgets this frame's events.
    void EndFrame() { m_events.clear(); }

    /// In the order in which they happened, so that a tap shorter than a frame is not lost.
    [[nodiscard]] std::span<const InputEvent> Events() const { return m_events; }
    [[nodiscard]] bool IsPointerHeld() const { return m_isPointerHeld; }
    [[nodiscard]] Vec2 PointerPosition() const { return m_pointerPosition; }
    [[nodiscard]] bool WasKeyPressed(Key key) const;

private:
    InputEvent& Record(InputEvent::Kind kind);

    std::vector<InputEvent> m_events;
    Vec2 m_pointerPosition;
    bool m_isPointerHeld = false;
};

} // namespace Tervallo::inline Engine
