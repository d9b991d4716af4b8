// The scene inside the detail page: one skin that the player does not own yet, and the effect that celebrates buying
// it. Its car and egg have materials of their own, so that looking at a skin never repaints the race.
//
// Settings: previewContainerData.
#pragma once

#include "screens/store/PreviewModels.h"

namespace Tervallo::inline Engine {
class Material;
}
namespace Tervallo::Game::Skins {
class AbstractSkinData;
}

namespace Tervallo::Game::SkinsStore {

class UISkinsStoreItemDetailPreview3D final : public Component {
public:
    struct PreviewContainerData : PreviewModels {
        void Declare(Settings& in_settings);

        std::vector<Handle<ParticleSystem>> UnlockParticleSystems;
        Handle<Node> CarPreviewContainer;
        std::vector<Handle<ParticleSystem>> CarParticleSystems;
        Material* CarBodyMaterial = nullptr;
        Material* CarBottomBorderMaterial = nullptr;
        Material* CarDecalMaterial = nullptr;
        Material* CarLightMaterial = nullptr;
        Material* CarWheelOuterMaterial = nullptr;
        Handle<Node> ParcelPreviewContainer;
        std::vector<Handle<ParticleSystem>> ParcelParticleSystems;
        Material* ParcelEggAMaterial = nullptr;
        Material* ParcelEggB1Material = nullptr;
        Material* ParcelEggB2Material = nullptr;
    };

    [[nodiscard]] static Handle<UISkinsStoreItemDetailPreview3D> Instance();

    void Declare(Settings& in_settings) override;

    /// Showing a car leaves a shown egg in place, and the other way round, until HidePreview3D.
    void ShowPreview3D(const Skins::AbstractSkinData* in_skinData);
    void ShowCarPreview(const Skins::CarSkinData& in_skinData);
    void ShowParcelPreview(const Skins::ParcelSkinData& in_skinData);
    void HidePreview3D();
    void UpdateCarMaterials() {}

    void StartUnlockFX();
    void StopUnlockFX();

private:
    void OnCreate() override;

    static inline Handle<UISkinsStoreItemDetailPreview3D> s_instance;

    PreviewContainerData m_previewContainerData;
};

} // namespace Tervallo::Game::SkinsStore
