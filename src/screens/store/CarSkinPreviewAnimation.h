// Makes a preview car drive on the spot: its wheels turn and its body bobs.
//
// Settings: carBodyAnimation (may be left out), wheelRotateSpeed (degrees a second), carWheelAxles.
#pragma once

#include "engine/scene/Component.h"

namespace Tervallo::inline Engine {
class ClipPlayer;
}

namespace Tervallo::Game::SkinsStore {

class CarSkinPreviewAnimation final : public Component {
public:
    void Declare(Settings& in_settings) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame(float in_deltaTime) override;

    Handle<ClipPlayer> m_carBodyAnimation;
    float m_wheelRotateSpeed = -300;
    std::vector<Handle<Node>> m_carWheelAxles;
};

} // namespace Tervallo::Game::SkinsStore
