// Follows one press of the pointer from start to end: it tells the listeners on the pressed node, or hands the press
// over to a scroll view once it has become a drag. Points are pixels.
#pragma once

#include "engine/base/Handle.h"
#include "engine/widgets/PointerListener.h"

#include <functional>
#include <vector>

namespace Tervallo::inline Engine {

class Node;
class ScrollView;

class PointerRouter {
public:
    /// The node that stops the pointer at a point now, or null.
    using HitTest = std::function<Node*(Vec2)>;

    explicit PointerRouter(HitTest hitTest) : m_hitTest(std::move(hitTest)) {}

    /// The nearest node at or above the one that was hit with a live PointerListener, or null.
    [[nodiscard]] static Node* ListeningNode(Node* hit);

    void Press(Vec2 point);
    void Move(Vec2 point);
    void Release(Vec2 point);
    void TurnWheel(Vec2 point, float notches) const;

private:
    /// Tells those who heard of the press that it is over.
    void LetGo(Vec2 point);

    HitTest m_hitTest;
    Vec2 m_pressPoint;
    Handle<Node> m_pressed;
    std::vector<Handle<PointerListener>> m_listeners;
    Handle<ScrollView> m_scrollView;
    bool m_isDragging = false;
};

} // namespace Tervallo::inline Engine
