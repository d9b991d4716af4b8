// What breaks up the bare wall of a piece of ground: low banks and boulders where it stands in the water, and turfed
// ledges higher up. All of it is in the ground's two colours, and none of it collides.
#pragma once

#include "engine/render/MeshData.h"

namespace Tervallo::Game::Level {

class TerrainGeometry;

void AppendShore(MeshData& io_mesh, const TerrainGeometry& in_geometry, float in_waterLevel);

} // namespace Tervallo::Game::Level
