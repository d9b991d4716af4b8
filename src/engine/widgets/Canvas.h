// Draws the widgets below it, in hierarchy order, while enabled. There are three uses:
//
// - The screen: {"referenceSize": [1080, 1920], "camera": "Path"}. Its rectangle covers the screen and is at least the
//   reference size both ways. It lies around the origin of the world at 0.01 units to one of its own, and fits its
//   orthographic camera to itself. The particles on that camera's layer line up with the widgets, and lie over them.
// - A sign in the world: {"world": true}, at the pose and scale of its node. "onTop" draws it over the meshes.
// - Inside another canvas: {} switches a branch on and off; {"sortingOrder": n} lifts it above lower orders.
#pragma once

#include "engine/render/Drawable.h"
#include "engine/scene/Component.h"

#include <optional>

namespace Tervallo::inline Engine {

class Camera;

class Canvas final : public Component, public Drawable {
public:
    void Declare(Settings& settings) override;

    [[nodiscard]] int SortingOrder() const { return m_sortingOrder.value_or(0); }
    [[nodiscard]] bool HasOwnSortingOrder() const { return m_sortingOrder.has_value(); }
    void SetSortingOrder(int order) { m_sortingOrder = order; }

    /// Lays out whatever is still waiting for the end of the frame, such as grids.
    static void ForceLayout();

    /// The screen canvas on that node or above it, or null. The rest of the interface is for screen canvases only.
    [[nodiscard]] static const Canvas* ScreenCanvasOf(const Node& node);
    /// Follows a change of the screen's size.
    void FitToScreen();
    [[nodiscard]] Vec2 ScreenToWorld(Vec2 pixels) const;
    [[nodiscard]] Vec2 WorldToScreen(Vec2 point) const;
    /// How the canvas and the particles over it are seen.
    [[nodiscard]] View ScreenView() const;
    [[nodiscard]] const Camera* GetCamera() const;

private:
    void OnLoaded() override;
    void OnEnable() override;
    void OnDisable() override;

    [[nodiscard]] Bounds WorldBounds() const override;
    void Draw(Renderer& renderer, const View& view) override;

    std::optional<Vec2> m_referenceSize;
    Handle<Camera> m_camera;
    bool m_isInWorld = false;
    bool m_isOnTop = false;
    std::optional<int> m_sortingOrder;

    Vec2i m_screenSize;
    float m_worldUnitsPerPixel = 1;
};

/// The widgets of the Canvas on the same node answer the pointer only while this is enabled. A canvas without one does
/// as the canvas around it does.
class Raycaster final : public Component {};

} // namespace Tervallo::inline Engine
