// The widgets of some canvases that are switched on, from back to front, with what each inherits from the nodes above
// it. Drawing and the pointer read the same list, so that a tap reaches what the player sees.
//
// A snapshot: it holds plain pointers, and is gathered anew after anything that could change the scene.
#pragma once

#include "engine/math/Math.h"

#include <optional>
#include <span>
#include <vector>

namespace Tervallo::inline Engine {

class Canvas;
class Graphic;
class Node;
class RectTransform;

struct Widget {
    const Canvas* root = nullptr;
    const RectTransform* rect = nullptr;
    Graphic* graphic = nullptr; ///< Null unless the node has a live one.
    float opacity = 1;          ///< Of the canvas groups; the graphic has its own besides.
    std::optional<Rect> clip{}; ///< In pixels.
    int sortingOrder = 0;
    bool isWithinReach = false; ///< Its raycaster and its canvas groups let the pointer through to it.
    bool stopsPointer = false;

    /// With the graphic's own; 0 without a graphic.
    [[nodiscard]] float ShownOpacity() const;
    // These two are for widgets on the screen, in pixels.
    [[nodiscard]] bool Covers(Vec2 point) const;
    /// The box around it, before any clipping.
    [[nodiscard]] Rect ScreenBox() const;
};

class WidgetList {
public:
    void GatherScreen(std::span<Canvas* const> canvases);
    void GatherSign(const Canvas& canvas);

    [[nodiscard]] std::span<const Widget> Widgets() const { return m_widgets; }
    /// The foremost widget that stops the pointer at that point of the screen, or null.
    [[nodiscard]] const Widget* HitAt(Vec2 point) const;

private:
    struct Inherited;

    void Gather(const Node& node, Inherited inherited);

    std::vector<Widget> m_widgets;
};

} // namespace Tervallo::inline Engine
