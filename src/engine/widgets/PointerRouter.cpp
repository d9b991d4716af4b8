/*
 * Turns raw presses, moves, releases and wheel turns into calls on listeners and scroll views.
 * Press runs the hit test and remembers two things: the scroll view around the hit, and the
 * nearest node with live listeners. Move may give the press to the scroll view, which ends it for
 * the listeners; Release ends whatever is left and decides whether it was a click. The state lasts
 * from Press to Release, so the calls have to come in that order, while TurnWheel stands apart and
 * changes none of it.
 */
#include "engine/widgets/PointerRouter.h"

#include "engine/base/Log.h"
#include "engine/scene/Node.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/ScrollView.h"

#include <algorithm>

namespace Tervallo::inline Engine {
namespace {

/// In a scroll view's units. A finger that wanders less than this still taps.
constexpr float DRAG_THRESHOLD = 20;

using Listeners = std::vector<Handle<PointerListener>>;

PointerListener* AsLiveListener(const std::unique_ptr<Component>& component) {
    return component->IsLive() ? dynamic_cast<PointerListener*>(component.get()) : nullptr;
}

void FindListeners(const Node& node, Listeners& listeners) {
    for (const auto& component : node.Components()) {
        if (PointerListener* listener = AsLiveListener(component)) {
            listeners.emplace_back(*listener, *component);
        }
    }
}

void Tell(const Listeners& listeners, void (PointerListener::*event)(const PointerEvent&), Vec2 point) {
    for (const Handle<PointerListener>& listener : listeners) {
        // Tested right before each call, since a listener told earlier may have caused this one to
        // go away.
        if (listener) {
            RunLoggingErrors([&] { ((*listener).*event)({point}); });
        }
    }
}

ScrollView* ScrollViewAround(const Node* hit) {
    ScrollView* scrollView = hit ? hit->GetUpwards<ScrollView>() : nullptr;
    // A scroll view that is found but not live counts as none; the search does not go on above it.
    return scrollView && scrollView->IsLive() ? scrollView : nullptr;
}

} // namespace

Node* PointerRouter::ListeningNode(Node* hit) {
    while (hit && std::ranges::none_of(hit->Components(), AsLiveListener)) {
        hit = hit->Parent();
    }
    return hit;
}

void PointerRouter::Press(Vec2 point) {
    Node* hit = m_hitTest(point);
    m_pressPoint = point;
    m_scrollView = ScrollViewAround(hit);
    if (m_scrollView) {
        // Touching a list that still coasts stops it at once, even if no drag follows.
        m_scrollView->Halt();
    }
    m_pressed = ListeningNode(hit);
    if (m_pressed) {
        // FindListeners appends, so it relies on LetGo having emptied the list at the end of the
        // previous press.
        FindListeners(*m_pressed, m_listeners);
        Tell(m_listeners, &PointerListener::OnPointerDown, point);
    }
}

void PointerRouter::Move(Vec2 point) {
    if (!m_scrollView) {
        return;
    }
    // Both points are converted to the window's space on every move, so the threshold is in its
    // units and not in pixels. If either cannot be converted, the move is ignored.
    const std::optional<Vec2> start = m_scrollView->Window().ScreenToLocal(m_pressPoint);
    const std::optional<Vec2> now = m_scrollView->Window().ScreenToLocal(point);
    if (!start || !now) {
        return;
    }
    if (m_isDragging) {
        m_scrollView->Drag(*now);
    } else if (const Vec2 way = *now - *start; glm::length(way) > DRAG_THRESHOLD) {
        // Taking hold where the threshold was crossed keeps the content from jumping.
        m_scrollView->BeginDrag(*start + glm::normalize(way) * DRAG_THRESHOLD);
        m_scrollView->Drag(*now);
        m_isDragging = true;
        // Clears m_pressed too, so the later Release finds nothing to click. m_scrollView stays,
        // and the drag goes on.
        LetGo(point);
    }
}

void PointerRouter::Release(Vec2 point) {
    if (m_scrollView) {
        m_scrollView->EndDrag();
    }
    m_scrollView = nullptr;
    m_isDragging = false;

    // Copied because LetGo resets m_pressed. It is a handle, as the listeners run by LetGo may
    // remove the node.
    const Handle<Node> pressed = m_pressed;
    // First, so that a button which shrinks under the finger is its full size again when the release is tested.
    LetGo(point);
    if (pressed && ListeningNode(m_hitTest(point)) == pressed.Get()) {
        // Gathered anew: LetGo has emptied the list, and OnPointerUp may have changed which
        // listeners are live.
        FindListeners(*pressed, m_listeners);
        Tell(m_listeners, &PointerListener::OnPointerClick, point);
        m_listeners.clear();
    }
}

void PointerRouter::TurnWheel(Vec2 point, float notches) const {
    if (ScrollView* scrollView = ScrollViewAround(m_hitTest(point))) {
        scrollView->TurnWheel(notches);
    }
}

void PointerRouter::LetGo(Vec2 point) {
    Tell(m_listeners, &PointerListener::OnPointerUp, point);
    m_listeners.clear();
    m_pressed = nullptr;
}

} // namespace Tervallo::inline Engine
