// Implemented by see-through things that draw themselves among the meshes: particles and world canvases.
// They are added to the RenderWorld while live, and drawn from back to front after the solid meshes.
#pragma once

#include "engine/math/Math.h"

#include <string_view>

namespace Tervallo::inline Engine {

class Renderer;

struct View {
    Mat4 viewProjection;
    Vec3 eye;
    Vec3 right;
    Vec3 up;
    Vec2i size; ///< Of the picture, in pixels.
};

class Drawable {
public:
    struct Bounds {
        Vec3 center;
        float radius = 0; ///< 0 when there is nothing to draw.
    };

    [[nodiscard]] virtual Bounds WorldBounds() const = 0;
    /// Depth is tested but not written, and blending expects premultiplied alpha. Leave both as they were.
    virtual void Draw(Renderer& renderer, const View& view) = 0;

protected:
    ~Drawable() = default;
};

} // namespace Tervallo::inline Engine
