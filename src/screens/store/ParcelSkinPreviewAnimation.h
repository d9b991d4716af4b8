// Spins a preview egg, so that its pattern is seen from every side.
//
// Settings: rotateSpeed (degrees a second), parcelRotationPivot.
#pragma once

#include "engine/scene/Component.h"

namespace Tervallo::Game::SkinsStore {

class ParcelSkinPreviewAnimation final : public Component {
public:
    void Declare(Settings& in_settings) override;

private:
    void OnFrame(float in_deltaTime) override;

    float m_rotateSpeed = 50;
    Handle<Node> m_parcelRotationPivot;
};

} // namespace Tervallo::Game::SkinsStore
