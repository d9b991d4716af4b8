/*
 * Ties a mesh and its material to the render world: enabling the component registers it there and
 * disabling withdraws it. Shading comes from the material when one is set, else from a default.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/content/Settings.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderWorld.h"
#include "engine/scene/Scene.h"

namespace Tervallo::inline Engine {

void MeshRenderer::Declare(Settings& settings) {
    settings.Optional("mesh", m_mesh);
    settings.Optional("material", m_material);
    settings.Optional("inSky", m_isInSky);
}

const Shading& MeshRenderer::GetShading() const {
    // Static, so the returned reference stays valid after the call.
    static constexpr Shading PLAIN{};
    return m_material ? m_material->GetShading() : PLAIN;
}

void MeshRenderer::OnEnable() {
    Service<RenderWorld>().Add(*this);
}

void MeshRenderer::OnDisable() {
    Service<RenderWorld>().Remove(*this);
}

} // namespace Tervallo::inline Engine
