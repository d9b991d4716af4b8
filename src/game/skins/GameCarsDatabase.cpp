/*
 * Connects the selected car skin to the car: its colours go onto the shared materials, and its
 * model picks the template and physics values. Both paths start at SelectedSkin, so the database
 * must have been initialised first.
 */
#include "game/skins/GameCarsDatabase.h"

#include "engine/content/Settings.h"
#include "engine/render/Material.h"

#include <algorithm>

namespace Tervallo::Game::Car {

void GameCarsDatabase::Declare(Settings& in_settings) {
    AbstractSkinsDatabase::Declare(in_settings);
    in_settings.Required("gameCarDataList", m_gameCarDataList);
    in_settings.Required("carBodyMaterial", m_carBodyMaterial);
    in_settings.Required("carBottomBorderMaterial", m_carBottomBorderMaterial);
    in_settings.Required("carContainerMaterial", m_carContainerMaterial);
    in_settings.Required("carDecalMaterial", m_carDecalMaterial);
    in_settings.Required("carLightMaterial", m_carLightMaterial);
    in_settings.Required("carWheelOuterMaterial", m_carWheelOuterMaterial);
    in_settings.Required("skins", m_skins);
    // ActiveGameCarData falls back on the first model, so the list must not be empty.
    in_settings.Check(!m_gameCarDataList.empty(), "gameCarDataList", "needs at least one model");
    // The first skin is the default, and with no skins Initialize would leave nothing selected.
    in_settings.Check(!m_skins.empty(), "skins", "needs at least one skin");
}

void GameCarsDatabase::UpdateCarMaterials() {
    const Skins::CarSkinData& skin = SelectedSkin();
    m_carBodyMaterial->SetMainColor(skin.CarBodyColor);
    m_carBottomBorderMaterial->SetMainColor(skin.CarBottomBorderColor);
    m_carContainerMaterial->SetMainColor(skin.CarContainerColor);
    m_carDecalMaterial->SetMainColor(skin.CarDecalColor);
    m_carLightMaterial->SetMainColor(skin.CarLightColor);
    m_carWheelOuterMaterial->SetMainColor(skin.CarWheelOuterColor);
}

const GameCarData& GameCarsDatabase::ActiveGameCarData() const {
    // If two entries share a model, the first one wins; if none matches the skin, the first model
    // in the list stands in.
    const auto found = std::ranges::find(m_gameCarDataList, SelectedSkin().CarModel, &GameCarData::CarModel);
    return found != m_gameCarDataList.end() ? *found : m_gameCarDataList.front();
}

const Skins::CarSkinData& GameCarsDatabase::SelectedSkin() const {
    // The cast is unchecked and relies on ListSkins handing out nothing but CarSkinData.
    return static_cast<const Skins::CarSkinData&>(Selection());
}

} // namespace Tervallo::Game::Car
