// The car models, the car skins, and the six materials that every car is drawn with.
//
// Settings: guid, gameCarDataList, skins (in store order), carBodyMaterial, carBottomBorderMaterial,
// carContainerMaterial, carDecalMaterial, carLightMaterial, carWheelOuterMaterial.
#pragma once

#include "game/skins/AbstractSkinsDatabase.h"
#include "game/skins/CarSkinData.h"
#include "game/skins/GameCarData.h"

namespace Tervallo::inline Engine {
class Material;
}

namespace Tervallo::Game::Car {

class GameCarsDatabase final : public Skins::AbstractSkinsDatabase {
public:
    using GameCarsDatabaseSave = Skins::SkinsSave;

    void Declare(Settings& in_settings) override;

    void UnlockCarSkin(const Skins::CarSkinData& in_skinData) { UnlockSkin(in_skinData); }
    void UpdateCarMaterials();

    /// The model of the selected skin; the first model when that one has no entry.
    [[nodiscard]] const GameCarData& ActiveGameCarData() const;
    [[nodiscard]] const Game::Skins::CarSkinData& SelectedSkin() const;
    [[nodiscard]] const std::vector<Game::Skins::CarSkinData>& Skins() const { return m_skins; }
    [[nodiscard]] const std::vector<GameCarData>& CarDataList() const { return m_gameCarDataList; }

private:
    [[nodiscard]] std::vector<Game::Skins::AbstractSkinData*> ListSkins() override { return PointersTo(m_skins); }
    [[nodiscard]] std::string SaveKey() const override { return "Game_Cars_Database_" + GUID(); }
    [[nodiscard]] std::shared_ptr<Game::Skins::SkinsSave> ReadSavedObject() const override {
        return StoredOrNew<GameCarsDatabaseSave>();
    }
    void OnSkinSelected() override { UpdateCarMaterials(); }

    std::vector<GameCarData> m_gameCarDataList;
    Material* m_carBodyMaterial = nullptr;
    Material* m_carBottomBorderMaterial = nullptr;
    Material* m_carContainerMaterial = nullptr;
    Material* m_carDecalMaterial = nullptr;
    Material* m_carLightMaterial = nullptr;
    Material* m_carWheelOuterMaterial = nullptr;
    std::vector<Game::Skins::CarSkinData> m_skins;
};

} // namespace Tervallo::Game::Car
