/*
 * Switches the parts of a preview car or egg to match a skin's data, and switches a whole preview
 * container together with its particles.
 */
#include "screens/store/PreviewModels.h"

#include "engine/content/Settings.h"
#include "engine/render/ParticleSystem.h"
#include "game/skins/CarSkinData.h"
#include "game/skins/ParcelSkinData.h"

namespace Tervallo::Game::SkinsStore {

void PreviewModels::Declare(Settings& in_settings) {
    in_settings.Required("carDecal", CarDecal);
    in_settings.Required("parcelModel1", ParcelModel1);
    in_settings.Required("parcelModel2", ParcelModel2);
    in_settings.Required("parcelModel3Pattern", ParcelModel3Pattern);
}

void PreviewModels::ShowPartsOf(const Skins::CarSkinData& in_skinData) const {
    CarDecal->SetActive(in_skinData.HasDecal);
}

void PreviewModels::ShowPartsOf(const Skins::ParcelSkinData& in_skinData) const {
    // Model1 shows the first egg alone, Model2 the second alone, and Model3 the second with the
    // pattern on top. Every part is set each time, so nothing is left over from the skin shown
    // before.
    const bool isPlain = in_skinData.ParcelModel == Parcel::EnumParcelModel::Model1;
    ParcelModel1->SetActive(isPlain);
    ParcelModel2->SetActive(!isPlain);
    ParcelModel3Pattern->SetActive(in_skinData.ParcelModel == Parcel::EnumParcelModel::Model3);
}

void SetPreviewShown(Node& in_container, std::span<const Handle<ParticleSystem>> in_particleSystems, bool in_isShown) {
    // The container is switched on before its particles are told to play.
    in_container.SetActive(in_isShown);
    for (const Handle<ParticleSystem>& particles : in_particleSystems) {
        particles->SetEmissionEnabled(in_isShown);
        if (in_isShown) {
            particles->Play();
        }
    }
}

} // namespace Tervallo::Game::SkinsStore
