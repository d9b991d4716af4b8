// How the Terrain on the same node is built: its form, and what it is made of.
//
// Settings: those of TerrainForm, groundPhysicsMaterial, terrainMaterial.
#pragma once

#include "course/terrain/TerrainForm.h"
#include "engine/scene/Component.h"

namespace Tervallo::inline Engine {
class Material;
class PhysicsMaterial;
}

namespace Tervallo::Game::Level {

class TerrainData final : public Component, public TerrainForm {
public:
    void Declare(Settings& settings) override;

    [[nodiscard]] PhysicsMaterial* GroundPhysicsMaterial() const { return m_groundPhysicsMaterial; }
    [[nodiscard]] const Material* TerrainMaterial() const { return m_terrainMaterial; }

private:
    PhysicsMaterial* m_groundPhysicsMaterial = nullptr;
    const Material* m_terrainMaterial = nullptr;
};

} // namespace Tervallo::Game::Level
