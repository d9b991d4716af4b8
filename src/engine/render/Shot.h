// What one camera sees in one frame, sorted for drawing. It needs no graphics card, and reuses its memory.
#pragma once

#include "engine/render/Box.h"
#include "engine/render/Drawable.h"
#include "engine/render/Light.h"

#include <vector>

namespace Tervallo::inline Engine {

class BlobShadow;
class Camera;
class MeshRenderer;
class RenderWorld;

struct Shot {
    /// A mesh or a Drawable.
    struct Item {
        const MeshRenderer* mesh = nullptr;
        Drawable* drawable = nullptr;
        Mat4 matrix{};
        Box bounds{};
        float depth = 0;
        /// Settles equal depths, so that they never flicker.
        std::size_t rank = 0;
    };

    View view;
    Vec3 forward;
    float far = 0;
    Color background;
    Lighting lighting;
    /// Nearest first, so that what is hidden is not shaded.
    std::vector<Item> solid;
    /// Farthest first.
    std::vector<Item> seeThrough;
    std::vector<const BlobShadow*> shadows;

    void Take(const RenderWorld& world, const Camera& camera, Vec2i size);
    [[nodiscard]] bool IsBlank() const { return background.a == 0 && solid.empty() && seeThrough.empty(); }

private:
    void AddMesh(const MeshRenderer& renderer, const Frustum& frustum);
    void AddDrawable(Drawable& drawable, const Frustum& frustum);
};

} // namespace Tervallo::inline Engine
