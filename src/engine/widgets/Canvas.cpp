/*
 * Sizes and places a canvas according to its settings, and registers it where it is to be drawn.
 * With a reference size it follows the screen and goes to the WidgetSystem; as a sign in the world
 * it goes to the RenderWorld, which needs its bounds and draws it through the shared painter. With
 * neither it registers nowhere. The conversions between pixels and world rest on the values that
 * FitToScreen stores, so that must run first.
 */
#include "engine/widgets/Canvas.h"

#include "engine/content/Settings.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderWorld.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/WidgetPainter.h"
#include "engine/widgets/WidgetSystem.h"

namespace Tervallo::inline Engine {
namespace {

constexpr float WORLD_UNITS_PER_UNIT = 0.01F;

/// How far the visible widgets on and below a node reach from a point of the world.
float Reach(const Node& node, Vec3 from) {
    float reach = 0;
    if (const auto* transform = node.Get<RectTransform>()) {
        const Rect rect = transform->LocalRect();
        const Vec3 center = node.ToWorld({rect.Center(), 0});
        // The distance to the center plus half the diagonal covers the rectangle at any rotation:
        // a 6 by 8 rectangle centered 10 away reaches 10 + 5 = 15.
        reach = glm::distance(from, center) + glm::distance(center, node.ToWorld({rect.Max(), 0}));
    }
    for (const auto& child : node.Children()) {
        if (child->IsActive()) {
            reach = std::max(reach, Reach(*child, from));
        }
    }
    return reach;
}

} // namespace

void Canvas::Declare(Settings& settings) {
    settings.Optional("referenceSize", m_referenceSize);
    settings.Optional("camera", m_camera);
    settings.Optional("world", m_isInWorld);
    settings.Optional("onTop", m_isOnTop);
    settings.Optional("sortingOrder", m_sortingOrder);
    if (m_referenceSize) {
        settings.Check(m_referenceSize->x > 0 && m_referenceSize->y > 0, "referenceSize", "must be positive");
        // OnEnable tests the reference size first, so the world setting would otherwise be
        // silently ignored.
        settings.Check(!m_isInWorld, "world", "cannot go with a referenceSize");
    }
}

void Canvas::ForceLayout() {
    Service<WidgetSystem>().LayOutGrids();
}

const Canvas* Canvas::ScreenCanvasOf(const Node& node) {
    const Canvas* canvas = node.Get<Canvas>();
    if (canvas && canvas->m_referenceSize) {
        return canvas;
    }
    // A canvas without a reference size is passed over, so nested ones lead to the screen canvas
    // around them.
    return node.Parent() ? ScreenCanvasOf(*node.Parent()) : nullptr;
}

void Canvas::FitToScreen() {
    // At least one pixel each way, because the size is a divisor below.
    const Vec2i screenSize = glm::max(Service<Screen>().size, 1);
    if (screenSize == m_screenSize) {
        return;
    }
    m_screenSize = screenSize;
    const Vec2 unitsPerPixel = *m_referenceSize / Vec2(screenSize);
    // The larger ratio wins, so neither side falls below the reference. For 1080 by 1920 on a 1000
    // by 1000 screen the ratios are 1.08 and 1.92, which gives 1920 by 1920 units and 0.0192 world
    // units per pixel.
    const Vec2 size = Vec2(screenSize) * std::max(unitsPerPixel.x, unitsPerPixel.y);
    m_worldUnitsPerPixel = size.y * WORLD_UNITS_PER_UNIT / static_cast<float>(screenSize.y);

    GetNode().SetLocalScale(Vec3(WORLD_UNITS_PER_UNIT));
    GetNode().Require<RectTransform>().SetSizeDelta(size);
    if (m_camera) {
        m_camera->SetOrthographicHeight(size.y * WORLD_UNITS_PER_UNIT);
    }
}

Vec2 Canvas::ScreenToWorld(Vec2 pixels) const {
    return (pixels - Vec2(m_screenSize) / 2.0F) * m_worldUnitsPerPixel;
}

Vec2 Canvas::WorldToScreen(Vec2 point) const {
    return point / m_worldUnitsPerPixel + Vec2(m_screenSize) / 2.0F;
}

View Canvas::ScreenView() const {
    // The last pixel corner is half the canvas in world units, 9.6 each way in the example of
    // FitToScreen. Dividing by it brings the canvas edges to 1 and -1.
    const Vec2 corner = ScreenToWorld(m_screenSize);
    return {.viewProjection = ComposeMatrix({}, {}, {1.0F / corner, 0}),
            .eye = -AXIS_Z,
            .right = AXIS_X,
            .up = AXIS_Y,
            .size = m_screenSize};
}

const Camera* Canvas::GetCamera() const {
    return m_camera.Get();
}

void Canvas::OnLoaded() {
    if (m_referenceSize) {
        FitToScreen();
    }
}

void Canvas::OnEnable() {
    if (m_referenceSize) {
        FitToScreen();
        Service<WidgetSystem>().AddScreenCanvas(*this);
    } else if (m_isInWorld) {
        Service<RenderWorld>().Add(*this, GetNode());
    }
}

void Canvas::OnDisable() {
    // Must test the same settings in the same order as OnEnable, so that each canvas leaves the
    // list it joined.
    if (m_referenceSize) {
        Service<WidgetSystem>().RemoveScreenCanvas(*this);
    } else if (m_isInWorld) {
        Service<RenderWorld>().Remove(*this);
    }
}

Drawable::Bounds Canvas::WorldBounds() const {
    const Vec3 center = GetNode().Position();
    return {center, Reach(GetNode(), center)};
}

void Canvas::Draw(Renderer& /*renderer*/, const View& view) {
    Service<WidgetSystem>().Painter().PaintSign(*this, view, m_isOnTop);
}

} // namespace Tervallo::inline Engine
