/*
 * Works out a widget's size and place from its anchors, pivot and settings, and writes the place
 * to the node. LayOut derives size and anchor point from the parent's rectangle, has Place move
 * the node, and goes down to the children if its own rectangle changed. A new position alone needs
 * only Place, because children are laid out in this node's own space and move along with it. The
 * node's position is read back as well as written, with m_placedAt telling outside moves from the
 * layout's own.
 */
#include "engine/widgets/RectTransform.h"

#include "engine/content/Settings.h"
#include "engine/widgets/Canvas.h"

#include <glm/mat2x2.hpp>
#include <glm/matrix.hpp>

namespace Tervallo::inline Engine {

void RectTransform::Declare(Settings& settings) {
    settings.Optional("anchor", m_anchorMin);
    // Later settings override earlier ones, so the order matters: "stretch" with an "anchorMin" of
    // [0, 0.5] gives anchors from (0, 0.5) to (1, 1).
    m_anchorMax = m_anchorMin;
    bool isStretched = false;
    settings.Optional("stretch", isStretched);
    if (isStretched) {
        m_anchorMin = Vec2(0);
        m_anchorMax = Vec2(1);
    }
    settings.Optional("anchorMin", m_anchorMin);
    settings.Optional("anchorMax", m_anchorMax);
    settings.Optional("pivot", m_pivot);
    settings.Optional("position", m_anchoredPosition);
    settings.Optional("size", m_sizeDelta);
}

Animatable::Setter RectTransform::FindProperty(std::string_view name) {
    if (name == "anchoredPosition") {
        // The setter keeps a plain pointer to this transform and must not outlive it. Only x and y
        // of the value are used.
        return [this](Vec4 value) { SetAnchoredPosition(value); };
    }
    return {};
}

Vec2 RectTransform::AnchoredPosition() const {
    // If the layout put the node at x = 10 for a position of 3 and something moved it to 15, the
    // result is 3 + 5 = 8.
    return m_anchoredPosition + (Vec2(GetNode().LocalPosition()) - m_placedAt);
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
    m_anchoredPosition = position;
    Place();
}

void RectTransform::SetSizeDelta(Vec2 size) {
    m_sizeDelta = size;
    LayOut();
}

void RectTransform::SetAnchors(Vec2 anchorMin, Vec2 anchorMax) {
    m_anchorMin = anchorMin;
    m_anchorMax = anchorMax;
    LayOut();
}

bool RectTransform::ContainsScreenPoint(Vec2 point) const {
    const std::optional<Vec2> local = ScreenToLocal(point);
    return local && LocalRect().Contains(*local);
}

std::optional<Vec2> RectTransform::ScreenToLocal(Vec2 point) const {
    const Canvas* canvas = Canvas::ScreenCanvasOf(GetNode());
    // In the plane only: a widget that is flat along z can still be pressed.
    const glm::mat2 toWorld(GetNode().WorldMatrix());
    // A scale of zero in x or y leaves no inverse, so no local point exists.
    if (!canvas || glm::determinant(toWorld) == 0) {
        return std::nullopt;
    }
    return glm::inverse(toWorld) * (canvas->ScreenToWorld(point) - Vec2(GetNode().Position()));
}

void RectTransform::LayOut() {
    const Node* parentNode = GetNode().Parent();
    const RectTransform* parent = parentNode ? parentNode->Get<RectTransform>() : nullptr;
    const Rect frame = parent ? parent->LocalRect() : Rect{};
    const Vec2 span = (m_anchorMax - m_anchorMin) * frame.size;
    const Rect before = LocalRect();

    m_size = span + m_sizeDelta;
    // For a parent 200 wide with pivot 0.5, anchors 0 and 1 span 200. A size of -20 then makes
    // this widget 180 wide, and a pivot of 0.25 puts the anchor point at -100 + 0 + 50 = -50.
    m_anchorPoint = frame.position + m_anchorMin * frame.size + span * m_pivot;
    // AnchoredPosition still compares with the old m_placedAt here, so a move of the node since
    // the last layout is kept and not overwritten.
    SetAnchoredPosition(AnchoredPosition());

    // Children depend on nothing here but this rectangle, so the recursion stops where it stays
    // the same.
    if (LocalRect() != before) {
        for (const auto& child : GetNode().Children()) {
            if (auto* childRect = child->Get<RectTransform>()) {
                childRect->LayOut();
            }
        }
    }
}

void RectTransform::Place() {
    m_placedAt = m_anchorPoint + m_anchoredPosition;
    const Vec3 position(m_placedAt, GetNode().LocalPosition().z);
    if (position != GetNode().LocalPosition()) {
        GetNode().SetLocalPosition(position);
    }
}

} // namespace Tervallo::inline Engine
