// The scene behind the store: the selected car and egg, in a diorama that matches the world's colour scheme. They are
// drawn with the shared materials, so selecting a skin recolours them by itself.
//
// Settings: light, previewContainerDatas (one for each world and environment).
#pragma once

#include "game/EnumGameMode.h"
#include "screens/store/PreviewModels.h"

namespace Tervallo::inline Engine {
class ClipPlayer;
}

namespace Tervallo::Game::UI {

class UISkinsStorePreview3D final : public Component {
public:
    struct PreviewContainerData : SkinsStore::PreviewModels {
        void Declare(Settings& in_settings);

        EnumGameWorld GameWorld = EnumGameWorld::World1;
        int EnvironmentID = 0;
        Handle<Node> PreviewContainer;
        Handle<ClipPlayer> CarJumpAnimation;
        Handle<ClipPlayer> ParcelBounceAnimation; ///< May be left out: the store plays no clip on the egg.
        std::vector<Handle<ParticleSystem>> ParticleSystems;
    };

    void Declare(Settings& in_settings) override;

    static void ShowPreview3D();
    static void HidePreview3D();
    /// These three do nothing while no diorama is on show.
    static void UpdatePreview3D();
    static void PlayAnimationCarHappy();
    static void PlayAnimationCarNotEnoughMoney();

    std::vector<PreviewContainerData> PreviewContainerDatas;

private:
    void OnCreate() override;

    void PlayCarClip(std::string_view in_clipName) const;

    static inline Handle<UISkinsStorePreview3D> s_instance;

    Handle<Node> m_light;
    const PreviewContainerData* m_currentPreviewContainerData = nullptr;
};

} // namespace Tervallo::Game::UI
