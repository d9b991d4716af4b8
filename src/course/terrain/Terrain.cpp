#include "course/terrain/Terrain.h"

#include "course/terrain/TerrainData.h"
#include "course/terrain/TerrainShape.h"
#include "engine/content/Settings.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderWorld.h"
#include "engine/scene/Scene.h"

namespace Tervallo::Game::Level {

void Terrain::Declare(Settings& settings) {
    settings.Required("shape", m_shape);
}

void Terrain::OnLoaded() {
    const auto& data = GetNode().Require<TerrainData>();
    m_geometry = &m_shape->Geometry(data);

    auto& collider = GetNode().Require<ChainCollider>();
    collider.SetPoints(m_geometry->Outline(), m_geometry->GetFill().IsRibbon());
    collider.SetMaterial(data.GroundPhysicsMaterial());
    auto& renderer = GetNode().Require<MeshRenderer>();
    renderer.SetMesh(&m_geometry->GetMesh());
    renderer.SetMaterial(data.TerrainMaterial());
}

void Terrain::OnCreate() {
    // The pools are filled at the start, so the ground is built while the player is still on the menu.
    Service<RenderWorld>().Prepare(m_geometry->GetMesh());
}

} // namespace Tervallo::Game::Level
