/*
 * Switches the dioramas behind the store and plays clips on the car of the current one. Static
 * calls work on the single instance that OnCreate registers, so none of them may come before it.
 * ShowPreview3D picks the diorama and remembers it, the update and the clips use that pointer, and
 * HidePreview3D sets it back to null.
 */
#include "screens/store/UISkinsStorePreview3D.h"

#include "engine/content/Settings.h"
#include "engine/render/ClipPlayer.h"
#include "engine/render/ParticleSystem.h"
#include "game/GameSystem.h"

namespace Tervallo::Game::UI {

void UISkinsStorePreview3D::PreviewContainerData::Declare(Settings& in_settings) {
    PreviewModels::Declare(in_settings);
    in_settings.Optional("gameWorld", GameWorld);
    in_settings.Optional("environmentID", EnvironmentID);
    in_settings.Required("previewContainer", PreviewContainer);
    in_settings.Required("carJumpAnimation", CarJumpAnimation);
    in_settings.Optional("parcelBounceAnimation", ParcelBounceAnimation);
    in_settings.Optional("particleSystems", ParticleSystems);
}

void UISkinsStorePreview3D::Declare(Settings& in_settings) {
    in_settings.Required("light", m_light);
    in_settings.Required("previewContainerDatas", PreviewContainerDatas);
}

void UISkinsStorePreview3D::OnCreate() {
    // A second copy removes its own node and leaves the registered one alone.
    if (s_instance) {
        GetNode().Destroy();
        return;
    }
    // Must come before the hide below, which reaches the scene through this handle.
    s_instance = this;
    HidePreview3D();
}

void UISkinsStorePreview3D::ShowPreview3D() {
    s_instance->m_light->SetActive(true);
    const GameMode::AbstractGameMode& mode = GameSystem::ActiveGameMode();
    for (const PreviewContainerData& diorama : s_instance->PreviewContainerDatas) {
        // Both values have to match: a diorama for the right world but another environment stays
        // hidden. If several match, all are shown and the last becomes the current one.
        const bool isMatch = diorama.GameWorld == mode.GameWorldID() && diorama.EnvironmentID == mode.EnvironmentID();
        SkinsStore::SetPreviewShown(*diorama.PreviewContainer, diorama.ParticleSystems, isMatch);
        if (isMatch) {
            // Points into the vector, so PreviewContainerDatas must not grow or shrink while a
            // diorama is current.
            s_instance->m_currentPreviewContainerData = &diorama;
        }
    }
    UpdatePreview3D();
}

void UISkinsStorePreview3D::HidePreview3D() {
    s_instance->m_light->SetActive(false);
    for (const PreviewContainerData& diorama : s_instance->PreviewContainerDatas) {
        diorama.PreviewContainer->SetActive(false);
    }
    s_instance->m_currentPreviewContainerData = nullptr;
}

void UISkinsStorePreview3D::UpdatePreview3D() {
    const PreviewContainerData* diorama = s_instance->m_currentPreviewContainerData;
    if (!diorama) {
        return;
    }
    diorama->ShowPartsOf(GameSystem::SelectedCarSkin());
    const EnumGameWorld world = GameSystem::CurrentGameWorld();
    // In other worlds the egg is left as it was, and only the car follows the selection.
    if (world == EnumGameWorld::World1 || world == EnumGameWorld::World2) {
        diorama->ShowPartsOf(GameSystem::SelectedParcelSkin());
    }
}

void UISkinsStorePreview3D::PlayAnimationCarHappy() {
    s_instance->PlayCarClip("ShopCarAnimation");
}

void UISkinsStorePreview3D::PlayAnimationCarNotEnoughMoney() {
    s_instance->PlayCarClip("ShopCarNotEnoughMoney");
}

void UISkinsStorePreview3D::PlayCarClip(std::string_view in_clipName) const {
    if (m_currentPreviewContainerData) {
        m_currentPreviewContainerData->CarJumpAnimation->Play(in_clipName);
    }
}

} // namespace Tervallo::Game::UI
