/*
 * Collects pointer and keyboard events in order until the frame ends, while the pointer's position
 * and held state carry over to later frames. Each event takes the position known at that moment,
 * so the position is updated before recording.
 */
#include "engine/input/Input.h"

#include <algorithm>

namespace Tervallo::inline Engine {

void Input::PressPointer(Vec2 position) {
    // A press while already held counts as a move, so a second PointerDown cannot come before a
    // PointerUp.
    if (m_isPointerHeld) {
        MovePointer(position);
        return;
    }
    m_pointerPosition = position;
    m_isPointerHeld = true;
    Record(InputEvent::Kind::PointerDown);
}

void Input::MovePointer(Vec2 position) {
    m_pointerPosition = position;
    Record(InputEvent::Kind::PointerMove);
}

void Input::ReleasePointer() {
    if (m_isPointerHeld) {
        m_isPointerHeld = false;
        Record(InputEvent::Kind::PointerUp);
    }
}

void Input::TurnWheel(float notches) {
    Record(InputEvent::Kind::Wheel).notches = notches;
}

void Input::PressKey(Key key) {
    Record(InputEvent::Kind::Key).key = key;
}

void Input::TypeText(std::string text) {
    Record(InputEvent::Kind::Text).text = std::move(text);
}

bool Input::WasKeyPressed(Key key) const {
    return std::ranges::any_of(
        m_events, [key](const InputEvent& event) { return event.kind == InputEvent::Kind::Key && event.key == key; });
}

// The reference holds only until the next event is recorded, as the vector may then reallocate.
InputEvent& Input::Record(InputEvent::Kind kind) {
    return m_events.emplace_back(InputEvent{.kind = kind, .position = m_pointerPosition});
}

} // namespace Tervallo::inline Engine
