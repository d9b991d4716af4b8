/*
 * Gathers what one camera sees into lists of solid things, see-through things and shadows, and
 * sorts the first two by depth. Take sets the view before anything else, because AddMesh and
 * AddDrawable measure depth from its eye along `forward`. Only what shares the camera's layer and
 * may lie in its frustum gets in. The lists point to the world's own objects, so these must
 * outlive the painting of the shot.
 */
#include "engine/render/Shot.h"

#include "engine/render/BlobShadow.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderWorld.h"
#include "engine/scene/Node.h"

#include <algorithm>

namespace Tervallo::inline Engine {
namespace {

Lighting LightingOf(const RenderWorld& world, std::string_view layer) {
    Lighting lighting;
    for (const Light* light : world.Lights()) {
        if (light->GetNode().Layer() == layer) {
            // The light added last wins; a layer without lights keeps the default Lighting.
            lighting = light->GetLighting();
        }
    }
    return lighting;
}

} // namespace

void Shot::Take(const RenderWorld& world, const Camera& camera, Vec2i size) {
    const Node& node = camera.GetNode();
    const std::string_view layer = node.Layer();
    const Quat rotation = node.Rotation();
    // The height must not be 0.
    const float aspect = static_cast<float>(size.x) / static_cast<float>(size.y);
    view = {camera.ViewProjection(aspect), node.Position(), rotation * AXIS_X, rotation * AXIS_Y, size};
    forward = rotation * AXIS_Z;
    far = camera.Far();
    background = camera.BackgroundColor();
    lighting = LightingOf(world, layer);

    solid.clear();
    seeThrough.clear();
    shadows.clear();
    const Frustum frustum(view.viewProjection);
    for (const MeshRenderer* renderer : world.Meshes()) {
        // AddMesh dereferences the mesh, so a renderer without one has to be left out here.
        if (renderer->GetMesh() && renderer->GetNode().Layer() == layer) {
            AddMesh(*renderer, frustum);
        }
    }
    for (const auto& [drawable, owner] : world.Drawables()) {
        if (owner->Layer() == layer) {
            AddDrawable(*drawable, frustum);
        }
    }
    for (const BlobShadow* shadow : world.Shadows()) {
        if (shadow->GetNode().Layer() == layer && frustum.MaySee(shadow->Volume())) {
            shadows.push_back(shadow);
        }
    }
    // The sort itself may swap equal items, so the rank restores the order of adding. Below,
    // negating only the depth puts 9 before 4 and still keeps equal depths in that order.
    std::ranges::sort(solid, {}, [](const Item& item) { return std::pair(item.depth, item.rank); });
    std::ranges::sort(seeThrough, {}, [](const Item& item) { return std::pair(-item.depth, item.rank); });
}

void Shot::AddMesh(const MeshRenderer& renderer, const Frustum& frustum) {
    const Mesh& mesh = *renderer.GetMesh();
    Mat4 matrix = renderer.GetNode().WorldMatrix();
    if (renderer.IsInSky()) {
        // Moves the mesh along with the eye. This has to precede the bounds, or it would be culled
        // by its old place.
        matrix[3] = Vec4(view.eye, 1);
    }
    const Box bounds = mesh.Bounds().Transformed(matrix);
    if (!frustum.MaySee(bounds)) {
        return;
    }
    const Shading& shading = renderer.GetShading();
    const float middle = glm::dot(bounds.Center() - view.eye, forward);
    // How far the box extends from its middle along the view. A floor with middle 10 and reach 20
    // sorts at 30, after a crate on it with 12 and 1, at 13.
    const float reach = glm::dot(bounds.HalfSize(), glm::abs(forward));
    if (shading.color.a < 1 || mesh.IsSeeThrough()) {
        seeThrough.push_back(
            {&renderer, nullptr, matrix, bounds, renderer.IsInSky() ? far : middle, seeThrough.size()});
    } else {
        // By its far side, so that a wide floor comes after all that stands on it.
        solid.push_back({&renderer, nullptr, matrix, bounds, middle + reach, solid.size()});
    }
}

void Shot::AddDrawable(Drawable& drawable, const Frustum& frustum) {
    const auto [center, radius] = drawable.WorldBounds();
    if (radius > 0 && frustum.MaySee({center - radius, center + radius})) {
        // The mesh stays null, which is how the painter tells a Drawable from a mesh.
        seeThrough.push_back(
            {.drawable = &drawable, .depth = glm::dot(center - view.eye, forward), .rank = seeThrough.size()});
    }
}

} // namespace Tervallo::inline Engine
