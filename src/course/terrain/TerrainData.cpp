/*
 * Reads the geometry settings through the TerrainForm base, then the two materials, which may be
 * left out and start as null.
 */
#include "course/terrain/TerrainData.h"

#include "engine/content/Settings.h"
#include "engine/physics/PhysicsMaterial.h"
#include "engine/render/Material.h"

namespace Tervallo::Game::Level {

void TerrainData::Declare(Settings& settings) {
    TerrainForm::Declare(settings);
    settings.Optional("groundPhysicsMaterial", m_groundPhysicsMaterial);
    settings.Optional("terrainMaterial", m_terrainMaterial);
}

} // namespace Tervallo::Game::Level
