// What there is to draw: the live cameras, lights, meshes and see-through things. It needs no graphics card.
// Components enter themselves in OnEnable and leave in OnDisable, through Service<RenderWorld>().
#pragma once

#include "engine/math/Random.h"

#include <span>
#include <vector>

namespace Tervallo::inline Engine {

class BlobShadow;
class Camera;
class Drawable;
class Light;
class Mesh;
class MeshRenderer;
class Node;

class RenderWorld {
public:
    struct PlacedDrawable {
        Drawable* drawable;
        const Node* node;
    };

    void Add(const Camera& camera) { m_cameras.push_back(&camera); }
    void Add(const Light& light) { m_lights.push_back(&light); }
    void Add(const MeshRenderer& mesh) { m_meshes.push_back(&mesh); }
    void Add(const BlobShadow& shadow) { m_shadows.push_back(&shadow); }
    /// The cameras of `node`'s layer draw it.
    void Add(Drawable& drawable, const Node& node) { m_drawables.push_back({&drawable, &node}); }

    void Remove(const Camera& camera) { std::erase(m_cameras, &camera); }
    void Remove(const Light& light) { std::erase(m_lights, &light); }
    void Remove(const MeshRenderer& mesh) { std::erase(m_meshes, &mesh); }
    void Remove(const BlobShadow& shadow) { std::erase(m_shadows, &shadow); }
    void Remove(const Drawable& drawable);

    /// Has the mesh built with one of the coming pictures, so that it causes no hitch when it comes into view. The
    /// mesh must last as long as the content does.
    void Prepare(const Mesh& mesh);
    /// Once a picture. The one thing here that needs the graphics card.
    void PrepareNextMesh();

    /// These are in the order in which they were added.
    [[nodiscard]] std::span<const Camera* const> Cameras() const { return m_cameras; }
    [[nodiscard]] std::span<const Light* const> Lights() const { return m_lights; }
    [[nodiscard]] std::span<const MeshRenderer* const> Meshes() const { return m_meshes; }
    [[nodiscard]] std::span<const BlobShadow* const> Shadows() const { return m_shadows; }
    [[nodiscard]] std::span<const PlacedDrawable> Drawables() const { return m_drawables; }

    /// Effects draw from a source of their own, so that no change to the look can change a seeded game.
    [[nodiscard]] Random& EffectsRandom() { return m_effectsRandom; }

private:
    std::vector<const Camera*> m_cameras;
    std::vector<const Light*> m_lights;
    std::vector<const MeshRenderer*> m_meshes;
    std::vector<const BlobShadow*> m_shadows;
    std::vector<PlacedDrawable> m_drawables;
    std::vector<const Mesh*> m_toPrepare;
    Random m_effectsRandom{0};
};

} // namespace Tervallo::inline Engine
