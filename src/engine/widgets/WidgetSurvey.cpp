/*
 * Works out from a gathered list which named controls a tap would reach and which texts can be
 * read. Controls are probed with the same hit test that the list offers the pointer, at points
 * spread over their exposed box. Screen texts are checked against solid panels in front of them,
 * while texts on signs are checked against the cameras of their layer. Several helpers compare
 * addresses, so the widget they get must be an element of the list they get, not a copy.
 */
#include "engine/widgets/WidgetSurvey.h"

#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderWorld.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/ControlName.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/PointerRouter.h"
#include "engine/widgets/RectTransform.h"

#include <algorithm>

namespace Tervallo::inline Engine {
namespace {

/// How many places are tried on each side of a control's middle, each way, when the middle is covered.
constexpr int SEARCH_REACH = 10;

/// The part of the widget's box that is neither clipped nor off the screen.
std::optional<Rect> ExposedBox(const Widget& widget) {
    const Rect screen{Vec2(0), Service<Screen>().size};
    const Rect box = widget.ScreenBox();
    const Rect window = screen.Intersect(widget.clip.value_or(screen));
    return box.Meets(window) ? std::optional(box.Intersect(window)) : std::nullopt;
}

bool IsAtOrBelow(const Node* node, const Node& ancestor) {
    return node && (node == &ancestor || IsAtOrBelow(node->Parent(), ancestor));
}

bool TapReaches(const WidgetList& screen, const Widget& control, Vec2 point) {
    if (!control.Covers(point)) {
        return false;
    }
    Node& node = control.rect->GetNode();
    const Widget* hit = screen.HitAt(point);
    Node* hitNode = hit ? &hit->rect->GetNode() : nullptr;
    // A control that listens by itself may be hit through another node, such as a child, as long
    // as the router leads from there back to the control.
    if (PointerRouter::ListeningNode(&node) == &node) {
        return PointerRouter::ListeningNode(hitNode) == &node;
    }
    // An area that the game watches by itself, like the pedal: nothing foreign may lie in front of it.
    return !hit || hit < &control || IsAtOrBelow(hitNode, node);
}

/// As near to the middle of what shows of the control as can be.
std::optional<Vec2i> FindTapPoint(const WidgetList& screen, const Widget& control) {
    const std::optional<Rect> box = ExposedBox(control);
    if (!box || box->size.x < 2 || box->size.y < 2) {
        return std::nullopt;
    }
    // Splits the box into 21 steps each way, so the outermost tries stay inside its edges. In a
    // box 210 pixels wide the step is 10, and the tries reach 100 pixels to either side of the
    // middle.
    const Vec2 step = box->size / (2.0F * SEARCH_REACH + 1);
    for (int ring = 0; ring <= SEARCH_REACH; ++ring) {
        for (int y = -ring; y <= ring; ++y) {
            // Walks only the rim of the square: full rows at the top and bottom, and the two ends
            // of the rows between. Ring 1 has 8 points. Ring 0 takes the step of 1, since a step
            // of 0 would never end.
            for (int x = -ring; x <= ring; x += std::abs(y) == ring ? 1 : 2 * ring) {
                // Rounded before the test, so that the very pixel returned is the one that was
                // tried.
                const Vec2 point = glm::round(box->Center() + step * Vec2(x, y));
                if (TapReaches(screen, control, point)) {
                    return point;
                }
            }
        }
    }
    return std::nullopt;
}

/// Whether some of the widget is on the screen, and not all of that behind one solid panel.
bool CanBeSeen(const WidgetList& screen, const Widget& widget) {
    const std::optional<Rect> box = ExposedBox(widget);
    if (!box) {
        return false;
    }
    // Text seldom reaches the corners of its rectangle.
    const Vec2 reach = box->size * 0.35F;
    // Looks only at what comes after the widget, which is what lies in front. One panel must cover
    // both opposite corners of the middle 70 percent; two panels that hide a half each do not
    // count. For a box of 100 by 20, the corners are 35 and 7 away from the centre.
    return std::none_of(&widget + 1, std::to_address(screen.Widgets().end()), [&](const Widget& front) {
        const auto* image = dynamic_cast<const Image*>(front.graphic);
        return image && image->IsSolid() && front.ShownOpacity() == 1 && front.Covers(box->Center() - reach) &&
               front.Covers(box->Center() + reach);
    });
}

bool IsInView(const RenderWorld& world, const Node& node) {
    // At least 1, so that an empty screen does not lead to a division by zero.
    const Vec2 size = glm::max(Service<Screen>().size, 1);
    return std::ranges::any_of(world.Cameras(), [&](const Camera* camera) {
        const Vec4 clip = camera->ViewProjection(size.x / size.y) * Vec4(node.Position(), 1);
        return camera->GetNode().Layer() == node.Layer() &&
               std::max({std::abs(clip.x), std::abs(clip.y), std::abs(clip.z)}) <= clip.w;
    });
}

void AddTextOf(const Widget& widget, std::vector<std::string>& texts) {
    const auto* label = dynamic_cast<const Label*>(widget.graphic);
    // A node scaled to zero keeps its text and opacity but shows nothing.
    const bool isShrunkAway = Vec3(widget.rect->GetNode().WorldMatrix()[0]) == Vec3(0);
    if (label && !label->Text().empty() && widget.ShownOpacity() > 0 && !isShrunkAway) {
        texts.push_back(label->PlainText());
    }
}

} // namespace

std::map<std::string, Vec2i> WidgetSurvey::ReachableControls(const WidgetList& screen) {
    std::map<std::string, Vec2i> controls;
    for (const Widget& widget : screen.Widgets()) {
        const auto* name = widget.rect->GetNode().Get<ControlName>();
        const auto* button = widget.rect->GetNode().Get<Button>();
        // A named control needs no button, but one that has a button counts only while that can be
        // used.
        if (!name || !widget.isWithinReach || (button && !(button->IsLive() && button->IsInteractable()))) {
            continue;
        }
        if (const std::optional<Vec2i> point = FindTapPoint(screen, widget)) {
            // The list runs from back to front, so a later control of the same name replaces an
            // earlier one, provided it has a tap point itself.
            controls[name->Name()] = *point;
        }
    }
    return controls;
}

std::vector<std::string> WidgetSurvey::VisibleLabels(const RenderWorld& world, const WidgetList& screen) {
    std::vector<std::string> texts;
    WidgetList sign;
    for (const RenderWorld::PlacedDrawable& placed : world.Drawables()) {
        if (const auto* canvas = dynamic_cast<const Canvas*>(placed.drawable)) {
            sign.GatherSign(*canvas);
            for (const Widget& widget : sign.Widgets()) {
                // Screen boxes are meant for widgets on the screen, so signs are judged by
                // projecting their nodes instead.
                if (IsInView(world, widget.rect->GetNode())) {
                    AddTextOf(widget, texts);
                }
            }
        }
    }
    for (const Widget& widget : screen.Widgets()) {
        if (CanBeSeen(screen, widget)) {
            AddTextOf(widget, texts);
        }
    }
    return texts;
}

} // namespace Tervallo::inline Engine
