// Draws a mesh at its node while live.
//
// Settings: mesh, material (plain lit white when left out), inSky (it is drawn around the camera instead, and so never
// comes nearer: the sun, the moon and the stars).
#pragma once

#include "engine/scene/Component.h"

namespace Tervallo::inline Engine {

class Material;
class Mesh;
struct Shading;

class MeshRenderer final : public Component {
public:
    void Declare(Settings& settings) override;

    /// Neither is owned; both must outlive the renderer.
    void SetMesh(const Mesh* mesh) { m_mesh = mesh; }
    void SetMaterial(const Material* material) { m_material = material; }

    /// Null while it has none.
    [[nodiscard]] const Mesh* GetMesh() const { return m_mesh; }
    [[nodiscard]] const Shading& GetShading() const;
    [[nodiscard]] bool IsInSky() const { return m_isInSky; }

private:
    void OnEnable() override;
    void OnDisable() override;

    const Mesh* m_mesh = nullptr;
    const Material* m_material = nullptr;
    bool m_isInSky = false;
};

} // namespace Tervallo::inline Engine
