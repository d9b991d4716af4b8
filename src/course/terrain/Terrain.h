// A piece of ground or a ribbon of road. From one authored line it feeds both the ChainCollider and the MeshRenderer
// of its node, so that what is seen is what is driven on. The TerrainData on the node says how.
//
// Settings: shape (a TerrainShape).
#pragma once

#include "engine/scene/Component.h"

namespace Tervallo::Game::Level {

class TerrainGeometry;
class TerrainShape;

class Terrain final : public Component {
public:
    void Declare(Settings& settings) override;

    [[nodiscard]] const TerrainGeometry& Geometry() const { return *m_geometry; }

private:
    void OnLoaded() override;
    void OnCreate() override;

    TerrainShape* m_shape = nullptr;
    TerrainGeometry* m_geometry = nullptr;
};

} // namespace Tervallo::Game::Level
