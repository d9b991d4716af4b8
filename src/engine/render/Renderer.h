// Draws cameras' pictures into the Window, which owns it. Rectangles are pixels from the lower-left corner.
//
// Between its calls the state suits flat painting over the whole window: blending of premultiplied alpha, no depth
// test, no culling. Programs, meshes and textures that were bound before a call are not bound after it.
#pragma once

#include "engine/math/Math.h"

#include <memory>
#include <optional>

namespace Tervallo::inline Engine {

class Camera;
class QuadBatch;
class RenderWorld;

class Renderer {
public:
    Renderer();
    ~Renderer();

    /// Begins a black frame of that size.
    void ClearScreen(Vec2i size);
    /// Begins a frame of that size with the on-screen cameras' pictures; black without any.
    void DrawScreen(const RenderWorld& world, Vec2i size);
    /// Lays one camera's picture over what has been drawn, within the clip. A see-through background lets that show.
    void DrawCamera(const RenderWorld& world, const Camera& camera, Rect pixels, float opacity = 1);

    /// From now on edges are smoothed by a filter: a little softer, and about a quarter less work without a graphics
    /// card.
    void GiveUpMultisampling();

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
