/*
 * Turns the selected egg skin into what the game draws: the colours of the three shared materials
 * and the template that an egg is made from. Both start from SelectedSkin, so a template and its
 * colours belong to the same skin.
 */
#include "game/skins/ParcelSkinsDatabase.h"

#include "engine/content/Settings.h"
#include "engine/render/Material.h"

#include <algorithm>

namespace Tervallo::Game::Skins {

void ParcelSkinsDatabase::Declare(Settings& in_settings) {
    AbstractSkinsDatabase::Declare(in_settings);
    in_settings.Optional("parcelDefaultPrefab", m_parcelDefaultPrefab);
    in_settings.Optional("parcelPrefabs", m_parcelPrefabs);
    in_settings.Required("model1Material", m_model1Material);
    in_settings.Required("model2AMaterial", m_model2AMaterial);
    in_settings.Required("model2BMaterial", m_model2BMaterial);
    in_settings.Required("skins", m_skins);
    in_settings.Check(!m_skins.empty(), "skins", "needs at least one skin");
}

void ParcelSkinsDatabase::UpdateParcelMaterials() {
    // All three materials are painted whatever the model, so no colour of an earlier skin stays
    // behind.
    const ParcelSkinData& skin = SelectedSkin();
    m_model1Material->SetMainColor(skin.Color);
    m_model2AMaterial->SetMainColor(skin.Color);
    m_model2BMaterial->SetMainColor(skin.Color2);
}

const Template<Parcel::GameParcel>& ParcelSkinsDatabase::ParcelPrefab() const {
    const auto modelOf = [](const Template<Parcel::GameParcel>& in_prefab) { return in_prefab->ParcelModel(); };
    // The first template with the model wins if several have it.
    const auto found = std::ranges::find(m_parcelPrefabs, SelectedSkin().ParcelModel, modelOf);
    return found != m_parcelPrefabs.end() ? *found : m_parcelDefaultPrefab;
}

const ParcelSkinData* ParcelSkinsDatabase::GetSkinDataFromHash(int in_hash) const {
    const auto found = std::ranges::find(m_skins, in_hash, &ParcelSkinData::Hash);
    // Points into m_skins, so it lasts as long as that list is left unchanged.
    return found != m_skins.end() ? &*found : nullptr;
}

const ParcelSkinData& ParcelSkinsDatabase::SelectedSkin() const {
    // The cast relies on Selection returning one of the skins from ListSkins, which are all
    // ParcelSkinData.
    return static_cast<const ParcelSkinData&>(Selection());
}

} // namespace Tervallo::Game::Skins
