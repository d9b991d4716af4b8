// Draws cameras' pictures into the Window, which owns it. Rectangles are pixels from the lower-left corner.
//
// Between its calls the state suits flat painting over the whole window: blending of premultiplied alpha, no depth
// test, no culling. Programs, meshes and textures that were bound before a call are not bound after it.
#pragma once

#include "engine/math/Math.h"

#include <memory>
#include <optional>
#include <string_view>

namespace Tervallo::inline Engine {

class Camera;
class QuadBatch;
class RenderWorld;

class Renderer {
public:
    /// Smooths edges by multisampling, unless it is told otherwise or the drawing is done in software, where the edge
    /// filter costs far less and looks nearly the same. It needs the context that it will draw with.
    explicit Renderer(std::optional<bool> isMultisampled = std::nullopt);
    ~Renderer();

    /// Whether OpenGL's name for its renderer is one of those that draw on the processor.
    [[nodiscard]] static bool IsSoftware(std::string_view rendererName);

    /// Begins a black frame of that size.
    void ClearScreen(Vec2i size);
    /// Begins a frame of that size with the on-screen cameras' pictures; black without any.
    void DrawScreen(const RenderWorld& world, Vec2i size);
    /// Lays one camera's picture over what has been drawn, within the clip. A see-through background lets that show.
    void DrawCamera(const RenderWorld& world, const Camera& camera, Rect pixels, float opacity = 1);

    /// From now on edges are smoothed by a filter: a little softer, and about a third less work without a graphics
    /// card.
    void GiveUpMultisampling();
    [[nodiscard]] bool IsMultisampled() const;

    /// Limits all painting to a rectangle, or lifts the limit. A frame begins without one.
    void SetClip(std::optional<Rect> pixels);
    [[nodiscard]] Vec2i Size() const;
    /// For Drawables that are made of quads.
    [[nodiscard]] QuadBatch& Quads();

private:
    struct State;
    std::unique_ptr<State> m_state;
};

} // namespace Tervallo::inline Engine
