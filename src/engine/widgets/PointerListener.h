// Implemented by components that answer the pointer. Every live listener on the node that took the press is told.
#pragma once

#include "engine/math/Math.h"

namespace Tervallo::inline Engine {

struct PointerEvent {
    Vec2 position; ///< Pixels from the lower-left corner of the screen.
};

class PointerListener {
public:
    virtual void OnPointerDown(const PointerEvent& /*event*/) {}
    /// Follows every press, wherever the pointer is by then.
    virtual void OnPointerUp(const PointerEvent& /*event*/) {}
    /// Pressed and released on this node, with no scrolling in between.
    virtual void OnPointerClick(const PointerEvent& /*event*/) {}

protected:
    ~PointerListener() = default;
};

} // namespace Tervallo::inline Engine
