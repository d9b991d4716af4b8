/*
 * Flattens the node trees under canvases into one list, from back to front, and searches it for
 * the pointer. Each gathering empties the list and walks down from the canvas nodes with an
 * Inherited passed by value, so that what a node changes reaches its own branch but not its
 * siblings. The list is kept sorted by sorting order, and among equals by the order of the walk.
 * Pointers into it last until the next gathering.
 */
#include "engine/widgets/WidgetList.h"

#include "engine/scene/Node.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Graphic.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/ScrollView.h"

#include <algorithm>

namespace Tervallo::inline Engine {

float Widget::ShownOpacity() const {
    return graphic ? std::clamp(opacity * graphic->GetColor().a, 0.0F, 1.0F) : 0;
}

bool Widget::Covers(Vec2 point) const {
    return (!clip || clip->Contains(point)) && rect->ContainsScreenPoint(point);
}

Rect Widget::ScreenBox() const {
    const Rect local = rect->LocalRect();
    const Mat4& toWorld = rect->GetNode().WorldMatrix();
    const Vec2 center = rect->GetNode().ToWorld({local.Center(), 0});
    // Half the size of the upright box around the turned rectangle: both axes add their share in x
    // and in y. A rectangle of 100 by 20 turned by 90 degrees has a reach of (10, 50), so its box
    // is 20 wide and 100 high.
    const Vec2 reach = (glm::abs(Vec2(toWorld[0])) * local.size.x + glm::abs(Vec2(toWorld[1])) * local.size.y) / 2.0F;
    const Vec2 corner = root->WorldToScreen(center - reach);
    return {corner, root->WorldToScreen(center + reach) - corner};
}

struct WidgetList::Inherited {
    Widget widget;
    bool hasRaycaster = false;
    bool blocksPointer = true;
    const RectTransform* scrollWindow = nullptr;

    /// Takes on what the node hands down. Returns false for a branch whose canvas is switched off.
    bool Enter(const Node& node);
};

bool WidgetList::Inherited::Enter(const Node& node) {
    if (const auto* canvas = node.Get<Canvas>()) {
        if (!canvas->IsLive()) {
            return false;
        }
        if (canvas->HasOwnSortingOrder()) {
            widget.sortingOrder = canvas->SortingOrder();
        }
        // A nested canvas without a raycaster keeps the one from above; one whose raycaster is not
        // live shuts the pointer out of its branch.
        if (const auto* raycaster = node.Get<Raycaster>()) {
            hasRaycaster = raycaster->IsLive();
        }
    }
    if (const auto* group = node.Get<CanvasGroup>(); group && group->IsLive()) {
        widget.opacity *= group->alpha;
        blocksPointer = blocksPointer && group->blocksPointer;
    }
    if (const auto* scrollView = node.Get<ScrollView>()) {
        scrollWindow = &scrollView->Window();
    }
    return true;
}

void WidgetList::GatherScreen(std::span<Canvas* const> canvases) {
    m_widgets.clear();
    for (const Canvas* canvas : canvases) {
        Gather(canvas->GetNode(), {.widget = {.root = canvas}});
    }
}

void WidgetList::GatherSign(const Canvas& canvas) {
    m_widgets.clear();
    Gather(canvas.GetNode(), {.widget = {.root = &canvas}});
}

const Widget* WidgetList::HitAt(Vec2 point) const {
    // Searched from the end, because the foremost widget is the last in the list.
    const auto found = std::find_if(m_widgets.rbegin(), m_widgets.rend(),
                                    [&](const Widget& widget) { return widget.stopsPointer && widget.Covers(point); });
    return found == m_widgets.rend() ? nullptr : &*found;
}

void WidgetList::Gather(const Node& node, Inherited inherited) {
    if (!inherited.Enter(node)) {
        return;
    }
    Widget& widget = inherited.widget;
    widget.rect = node.Get<RectTransform>();
    if (widget.rect) {
        auto* graphic = node.Get<Graphic>();
        widget.graphic = graphic && graphic->IsLive() ? graphic : nullptr;
        // The window of a scroll view can be dragged by its empty parts too.
        const bool isWindow = widget.rect == inherited.scrollWindow;
        widget.isWithinReach = inherited.hasRaycaster && inherited.blocksPointer;
        widget.stopsPointer = widget.isWithinReach && (isWindow || (widget.graphic && graphic->IsPointerTarget()));
        // The upper bound puts a widget behind its equals in the list, so a child is painted over
        // its parent and a later sibling over an earlier one.
        m_widgets.insert(std::ranges::upper_bound(m_widgets, widget.sortingOrder, {}, &Widget::sortingOrder), widget);
        if (isWindow) {
            // Narrowed only after the window itself was added, so the clip holds for its
            // descendants and not for the window. Nested windows leave their common part.
            widget.clip = widget.clip ? widget.clip->Intersect(widget.ScreenBox()) : widget.ScreenBox();
        }
    }

    for (const auto& child : node.Children()) {
        if (child->IsActive()) {
            Gather(*child, inherited);
        }
    }
}

} // namespace Tervallo::inline Engine
