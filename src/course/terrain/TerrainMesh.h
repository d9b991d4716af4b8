// The triangles of a piece of terrain: its cross-section swept along its line. Vertex colours are only shades of
// grey, so that the colour scheme paints the whole piece through its material.
#pragma once

#include "engine/render/MeshData.h"

namespace Tervallo::Game::Level {

class TerrainGeometry;

[[nodiscard]] MeshData BuildTerrainMesh(const TerrainGeometry& in_geometry);

} // namespace Tervallo::Game::Level
