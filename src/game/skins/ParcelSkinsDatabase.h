// The egg skins, an egg template for each model, and the three materials that every egg is drawn with.
//
// Settings: guid, parcelDefaultPrefab, parcelPrefabs, skins (in store order), model1Material, model2AMaterial,
// model2BMaterial.
#pragma once

#include "engine/content/Template.h"
#include "game/GameParcel.h"
#include "game/skins/AbstractSkinsDatabase.h"
#include "game/skins/ParcelSkinData.h"

namespace Tervallo::inline Engine {
class Material;
}

namespace Tervallo::Game::Skins {

class ParcelSkinsDatabase final : public AbstractSkinsDatabase {
public:
    /// Unlike a car, an egg that has once been selected is recorded as owned.
    class ParcelSkinsSave final : public SkinsSave {
    public:
        void SetSelectedSkinHash(int in_skinHash) override {
            SetUnlockedSkinHash(in_skinHash);
            SkinsSave::SetSelectedSkinHash(in_skinHash);
        }
    };

    void Declare(Settings& in_settings) override;

    void UpdateParcelMaterials();

    /// The template of the selected skin's model; the default one when that model has none.
    [[nodiscard]] const Template<Parcel::GameParcel>& ParcelPrefab() const;
    /// Null when no skin has that hash.
    [[nodiscard]] const ParcelSkinData* GetSkinDataFromHash(int in_hash) const;
    [[nodiscard]] const ParcelSkinData& SelectedSkin() const;
    [[nodiscard]] const std::vector<ParcelSkinData>& Skins() const { return m_skins; }
    [[nodiscard]] int SkinsCount() const { return static_cast<int>(m_skins.size()); }

private:
    [[nodiscard]] std::vector<AbstractSkinData*> ListSkins() override { return PointersTo(m_skins); }
    [[nodiscard]] std::string SaveKey() const override { return "Parcel_Skins_Save_" + GUID(); }
    [[nodiscard]] std::shared_ptr<SkinsSave> ReadSavedObject() const override { return StoredOrNew<ParcelSkinsSave>(); }
    void OnSkinSelected() override { UpdateParcelMaterials(); }

    Template<Parcel::GameParcel> m_parcelDefaultPrefab;
    std::vector<Template<Parcel::GameParcel>> m_parcelPrefabs;
    Material* m_model1Material = nullptr;
    Material* m_model2AMaterial = nullptr;
    Material* m_model2BMaterial = nullptr;
    std::vector<ParcelSkinData> m_skins;
};

} // namespace Tervallo::Game::Skins
