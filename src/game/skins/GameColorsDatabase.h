// The colour schemes that the world cycles through from race to race, and the materials that take their colours.
// Every launch starts with the first scheme.
//
// Settings: gameColorSchemeDatas, scoreTriggerMaterial, groundGradientMaterial, iceMaterial, rampMaterial,
// obstacleMaterial.
#pragma once

#include "engine/content/Asset.h"
#include "game/skins/GameColorsData.h"

namespace Tervallo::inline Engine {
class Material;
}

namespace Tervallo::Game::Skins {

class GameColorsDatabase final : public Asset {
public:
    std::vector<GameColorsData> GameColorSchemeDatas;

    void Declare(Settings& in_settings) override;

    void Initialize();

    [[nodiscard]] int ActiveGameColorsID() const { return m_activeGameColorsID; }
    [[nodiscard]] const GameColorsData& ActiveGameColorsData() const;
    /// Throws when there is no such scheme.
    void SetActiveGameColorsID(int in_id);
    /// Applies the next scheme, or a random one.
    void ChangeGameColors(bool in_random);
    /// Colours the materials and the sky of the active mode's camera.
    void UpdateGameMaterials();

private:
    Material* m_scoreTriggerMaterial = nullptr;
    Material* m_groundGradientMaterial = nullptr;
    Material* m_iceMaterial = nullptr;
    Material* m_rampMaterial = nullptr;
    Material* m_obstacleMaterial = nullptr;
    int m_activeGameColorsID = 0;
    bool m_isInitialized = false;
};

} // namespace Tervallo::Game::Skins
