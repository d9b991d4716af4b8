/*
 * Shows the chosen skin as a 3D car or egg by tinting preview materials, switching model parts and
 * then switching on the matching container. One component serves as the shared instance, and it
 * hides everything when created. ShowPreview3D picks the car or egg path from the record's real
 * type, HidePreview3D clears both, and the unlock particles are started separately on top.
 */
#include "screens/store/UISkinsStoreItemDetailPreview3D.h"

#include "core/SceneInstance.h"
#include "engine/content/Settings.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "game/skins/CarSkinData.h"
#include "game/skins/ParcelSkinData.h"

namespace Tervallo::Game::SkinsStore {

void UISkinsStoreItemDetailPreview3D::PreviewContainerData::Declare(Settings& in_settings) {
    // The shared model parts are read from the same settings block as the containers and
    // materials.
    PreviewModels::Declare(in_settings);
    in_settings.Optional("unlockParticleSystems", UnlockParticleSystems);
    in_settings.Required("carPreviewContainer", CarPreviewContainer);
    in_settings.Optional("carParticleSystems", CarParticleSystems);
    in_settings.Required("carBodyMaterial", CarBodyMaterial);
    in_settings.Required("carBottomBorderMaterial", CarBottomBorderMaterial);
    in_settings.Required("carDecalMaterial", CarDecalMaterial);
    in_settings.Required("carLightMaterial", CarLightMaterial);
    in_settings.Required("carWheelOuterMaterial", CarWheelOuterMaterial);
    in_settings.Required("parcelPreviewContainer", ParcelPreviewContainer);
    in_settings.Optional("parcelParticleSystems", ParcelParticleSystems);
    in_settings.Required("parcelEggAMaterial", ParcelEggAMaterial);
    in_settings.Required("parcelEggB1Material", ParcelEggB1Material);
    in_settings.Required("parcelEggB2Material", ParcelEggB2Material);
}

Handle<UISkinsStoreItemDetailPreview3D> UISkinsStoreItemDetailPreview3D::Instance() {
    return Core::FindInstance(s_instance);
}

void UISkinsStoreItemDetailPreview3D::Declare(Settings& in_settings) {
    in_settings.Required("previewContainerData", m_previewContainerData);
}

void UISkinsStoreItemDetailPreview3D::OnCreate() {
    // Instance() may have found this very component before its creation.
    if (s_instance && s_instance.Get() != this) {
        GetNode().Destroy();
        return;
    }
    s_instance = this;
    HidePreview3D();
}

void UISkinsStoreItemDetailPreview3D::ShowPreview3D(const Skins::AbstractSkinData* in_skinData) {
    // A dynamic_cast of a null pointer gives null, so passing no skin matches neither branch and
    // leaves the preview unchanged.
    if (const auto* car = dynamic_cast<const Skins::CarSkinData*>(in_skinData)) {
        ShowCarPreview(*car);
    } else if (const auto* parcel = dynamic_cast<const Skins::ParcelSkinData*>(in_skinData)) {
        ShowParcelPreview(*parcel);
    }
}

void UISkinsStoreItemDetailPreview3D::ShowCarPreview(const Skins::CarSkinData& in_skinData) {
    const PreviewContainerData& preview = m_previewContainerData;
    // Colours and parts are set before the container is switched on, so the car does not appear in
    // the last skin's look.
    preview.CarBodyMaterial->SetMainColor(in_skinData.CarBodyColor);
    preview.CarBottomBorderMaterial->SetMainColor(in_skinData.CarBottomBorderColor);
    preview.CarDecalMaterial->SetMainColor(in_skinData.CarDecalColor);
    preview.CarLightMaterial->SetMainColor(in_skinData.CarLightColor);
    preview.CarWheelOuterMaterial->SetMainColor(in_skinData.CarWheelOuterColor);
    preview.ShowPartsOf(in_skinData);
    // Only the car's container is touched here. When an egg was on show, HidePreview3D is what
    // takes it away.
    SetPreviewShown(*preview.CarPreviewContainer, preview.CarParticleSystems, true);
}

void UISkinsStoreItemDetailPreview3D::ShowParcelPreview(const Skins::ParcelSkinData& in_skinData) {
    const PreviewContainerData& preview = m_previewContainerData;
    // The first colour goes to two materials and the second to one, whichever egg model is shown,
    // so the parts that ShowPartsOf switches on are already tinted for this skin.
    preview.ParcelEggAMaterial->SetMainColor(in_skinData.Color);
    preview.ParcelEggB1Material->SetMainColor(in_skinData.Color);
    preview.ParcelEggB2Material->SetMainColor(in_skinData.Color2);
    preview.ShowPartsOf(in_skinData);
    SetPreviewShown(*preview.ParcelPreviewContainer, preview.ParcelParticleSystems, true);
}

void UISkinsStoreItemDetailPreview3D::HidePreview3D() {
    // The unlock particles are listed apart from those of the car and the egg, so hiding the two
    // containers' own particles would not stop them.
    StopUnlockFX();
    const PreviewContainerData& preview = m_previewContainerData;
    SetPreviewShown(*preview.CarPreviewContainer, preview.CarParticleSystems, false);
    SetPreviewShown(*preview.ParcelPreviewContainer, preview.ParcelParticleSystems, false);
}

void UISkinsStoreItemDetailPreview3D::StartUnlockFX() {
    for (const Handle<ParticleSystem>& particles : m_previewContainerData.UnlockParticleSystems) {
        // The node is switched on before playing, because StopUnlockFX leaves it switched off.
        particles->GetNode().SetActive(true);
        particles->Play();
    }
}

void UISkinsStoreItemDetailPreview3D::StopUnlockFX() {
    for (const Handle<ParticleSystem>& particles : m_previewContainerData.UnlockParticleSystems) {
        // Stopped while the node is still active, then switched off. With nothing playing this
        // still runs, as it does from OnCreate, and leaves the nodes off for the next start.
        particles->Stop();
        particles->GetNode().SetActive(false);
    }
}

} // namespace Tervallo::Game::SkinsStore
