/*
 * Turns gathered widgets into batched triangles in clip space. For each widget, Shape fills the
 * one shared mesh and PaintMesh copies it into the batch, so these two must run as a pair before
 * the next widget. The batch holds triangles back, and therefore it is flushed before anything
 * that acts on the renderer directly: a new clip, a camera's picture or particles. Screen widgets
 * are culled and clipped; signs are projected with the view they are given and use neither step.
 */
#include "engine/widgets/WidgetPainter.h"

#include "engine/render/Camera.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Graphic.h"
#include "engine/widgets/GraphicEffect.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/Shadow.h"

namespace Tervallo::inline Engine {
namespace {

// Half a step of an 8-bit channel; anything fainter would round to nothing.
constexpr float FAINTEST_OPACITY = 0.5F / 255;
/// Outlines and shadows reach past a widget's rectangle; in its own units.
constexpr float OVERHANG = 48;

Vec4 Premultiply(Color color, float opacity) {
    // Colour and coverage are scaled together: white with an alpha of 0.5 at an opacity of 0.5
    // becomes 0.25 in all four channels.
    return Vec4(color.r, color.g, color.b, 1) * (color.a * opacity);
}

/// How many pixels one unit spans around a point of the widget; 0 behind the eye.
float PixelsPerUnit(const Mat4& toClip, Vec2 point, Vec2i viewSize) {
    const Vec4 clip = toClip * Vec4(point, 0, 1);
    if (clip.w <= 0) {
        return 0;
    }
    const auto along = [&](Vec4 axis) {
        // The derivative of the projected point along one axis. The subtracted term accounts for w
        // changing along the axis in perspective. Clip space is 2 wide, hence the half: an axis of
        // 0.002 with a steady w of 1 gives 1 pixel in a view of 1000.
        return glm::length((Vec2(axis) - Vec2(clip) * (axis.w / clip.w)) / clip.w * Vec2(viewSize) / 2.0F);
    };
    return std::max(along(toClip[0]), along(toClip[1]));
}

bool IsOutOfSight(const Widget& widget, Vec2i screenSize) {
    const float margin = OVERHANG * glm::length(Vec2(widget.rect->GetNode().WorldMatrix()[0]));
    // The difference of two converted points cancels the canvas's offset and leaves a pure length
    // in pixels.
    const Vec2 pixels = widget.root->WorldToScreen(Vec2(margin)) - widget.root->WorldToScreen({});
    const Rect box = widget.ScreenBox();
    return !Rect{box.position - pixels, box.size + 2.0F * pixels}.Meets(
        widget.clip.value_or(Rect{Vec2(0), screenSize}));
}

void PaintParticlesOver(Renderer& renderer, const Canvas& canvas) {
    const Camera* camera = canvas.GetCamera();
    if (!camera || !camera->IsLive()) {
        return;
    }
    const std::string_view layer = camera->GetNode().Layer();
    for (const RenderWorld::PlacedDrawable& placed : Service<RenderWorld>().Drawables()) {
        if (placed.node->Layer() == layer && placed.drawable->WorldBounds().radius > 0) {
            placed.drawable->Draw(renderer, canvas.ScreenView());
        }
    }
}

} // namespace

void WidgetPainter::PaintScreen(Renderer& renderer, const WidgetList& list, std::span<Canvas* const> canvases) {
    for (const Widget& widget : list.Widgets()) {
        if (!widget.graphic || IsOutOfSight(widget, renderer.Size())) {
            continue;
        }
        const View view = widget.root->ScreenView();
        const Mat4 toClip = view.viewProjection * widget.rect->GetNode().WorldMatrix();
        if (Shape(widget, toClip, view.size)) {
            SetClip(renderer, widget.clip);
            PaintMesh(widget, toClip);
            PaintCamera(renderer, widget);
        }
    }
    // SetClip flushes only when the clip changes, so without this line the last unclipped widgets
    // could still be waiting when the particles are drawn, and would end up over them.
    m_batch.Flush();
    SetClip(renderer, std::nullopt);
    for (const Canvas* canvas : canvases) {
        PaintParticlesOver(renderer, *canvas);
    }
    m_glyphs.Trim();
}

void WidgetPainter::PaintSign(const Canvas& canvas, const View& view, bool isOnTop) {
    // A sign on top is flattened onto the near plane, where it passes every depth test.
    constexpr float NEAREST_DEPTH = -0.9999F;
    Mat4 viewProjection = view.viewProjection;
    for (int column = 0; isOnTop && column < 4; ++column) {
        // Making the z row a multiple of the w row gives every point the same depth after the
        // division by w, wherever it lies.
        viewProjection[column].z = NEAREST_DEPTH * viewProjection[column].w;
    }
    m_sign.GatherSign(canvas);
    for (const Widget& widget : m_sign.Widgets()) {
        const Mat4 toClip = viewProjection * widget.rect->GetNode().WorldMatrix();
        if (Shape(widget, toClip, view.size)) {
            PaintMesh(widget, toClip);
        }
    }
    m_batch.Flush();
}

bool WidgetPainter::Shape(const Widget& widget, const Mat4& toClip, Vec2i viewSize) {
    constexpr float SMALLEST_SCALE = 1e-3F;
    const Rect area = widget.rect->LocalRect();
    const float pixelsPerUnit = PixelsPerUnit(toClip, area.Center(), viewSize);
    // This also turns away widgets without a graphic, whose shown opacity is 0, before the graphic
    // is used below. The negated comparison rejects a scale that is not a number as well.
    if (widget.ShownOpacity() < FAINTEST_OPACITY || !(pixelsPerUnit > SMALLEST_SCALE)) {
        return false;
    }
    m_mesh.Begin(area, pixelsPerUnit);
    widget.graphic->FillMesh(m_mesh);
    return true;
}

void WidgetPainter::PaintMesh(const Widget& widget, const Mat4& toClip) {
    const Node& node = widget.rect->GetNode();
    const float opacity = widget.ShownOpacity();
    // Widgets are flat, so z is 0 and the third column drops out.
    const auto project = [&](Vec2 point) { return toClip[0] * point.x + toClip[1] * point.y + toClip[3]; };

    if (const auto* shadow = node.Get<Shadow>(); shadow && shadow->IsLive()) {
        for (const WidgetMesh::Part& part : m_mesh.Parts()) {
            // Only the leading parts of one kind cast the shadow: the outline if there is one,
            // otherwise the whole mesh. It goes into the batch first and so lies beneath the
            // graphic.
            if (part.isOutline != m_mesh.Parts().front().isOutline) {
                break;
            }
            m_batch.AddTriangles({part.texture}, m_mesh.IndicesOf(part));
            for (const WidgetMesh::Vertex& vertex : m_mesh.VerticesOf(part)) {
                m_batch.AddVertex({project(vertex.position + shadow->offset), vertex.texturePoint, 0,
                                   Premultiply(shadow->color, vertex.color.a * opacity)});
            }
        }
    }

    const auto* effect = node.Get<GraphicEffect>();
    const auto shine = effect && effect->IsShining() ? std::optional(effect->GetColor()) : std::nullopt;
    const Vec3 band = shine ? effect->Band(m_mesh.Area()) : Vec3();
    for (const WidgetMesh::Part& part : m_mesh.Parts()) {
        m_batch.AddTriangles({part.texture, part.isOutline ? std::nullopt : shine}, m_mesh.IndicesOf(part));
        for (const WidgetMesh::Vertex& vertex : m_mesh.VerticesOf(part)) {
            // The dot product yields a position across the band that varies linearly over the
            // widget; without a shine the band is zero, and so is this.
            m_batch.AddVertex({project(vertex.position), vertex.texturePoint, glm::dot(band, Vec3(vertex.position, 1)),
                               Premultiply(vertex.color, opacity)});
        }
    }
}

void WidgetPainter::PaintCamera(Renderer& renderer, const Widget& widget) {
    if (const Camera* camera = m_mesh.ShownCamera()) {
        // The camera's picture is drawn at once, so the widgets behind it have to reach the
        // renderer first.
        m_batch.Flush();
        renderer.DrawCamera(Service<RenderWorld>(), *camera, widget.ScreenBox(), widget.ShownOpacity());
    }
}

void WidgetPainter::SetClip(Renderer& renderer, const std::optional<Rect>& clip) {
    if (clip != m_clip) {
        // The waiting triangles were added under the old clip and must be drawn with it.
        m_batch.Flush();
        m_clip = clip;
        renderer.SetClip(clip);
    }
}

} // namespace Tervallo::inline Engine
