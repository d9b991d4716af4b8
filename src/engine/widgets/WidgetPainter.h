// Draws widgets, on the screen and as signs in the world: each graphic with its shadow and its shine.
#pragma once

#include "engine/render/Drawable.h"
#include "engine/widgets/GlyphAtlas.h"
#include "engine/widgets/WidgetBatch.h"
#include "engine/widgets/WidgetList.h"
#include "engine/widgets/WidgetMesh.h"

namespace Tervallo::inline Engine {

class WidgetPainter {
public:
    /// The widgets, and over them the particles that belong to these canvases.
    void PaintScreen(Renderer& renderer, const WidgetList& list, std::span<Canvas* const> canvases);
    void PaintSign(const Canvas& canvas, const View& view, bool isOnTop);

private:
    /// Fills the mesh. Returns false, and leaves it stale, when nothing of the widget would be seen.
    bool Shape(const Widget& widget, const Mat4& toClip, Vec2i viewSize);
    void PaintMesh(const Widget& widget, const Mat4& toClip);
    void PaintCamera(Renderer& renderer, const Widget& widget);
    void SetClip(Renderer& renderer, const std::optional<Rect>& clip);

    GlyphAtlas m_glyphs;
    WidgetMesh m_mesh{m_glyphs};
    WidgetBatch m_batch;
    WidgetList m_sign;
    std::optional<Rect> m_clip;
};

} // namespace Tervallo::inline Engine
