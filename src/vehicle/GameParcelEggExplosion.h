// The shell pieces that a burst egg leaves behind.
#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

#include <vector>

namespace Tervallo::inline Engine {
class Body;
}

namespace Tervallo::Game::Parcel {

class GameParcelEggExplosion final : public Component {
public:
    void Declare(Settings& in_settings) override;

    /// Throws the pieces apart, once. They stay where the egg broke, however fast it was.
    void TriggerExplosion(Vec2 in_velocity);
    [[nodiscard]] static Vec2 RandomOnUnitCircle();

private:
    std::vector<Handle<Body>> m_parcelEggRigidbodies;
    bool m_didTrigger = false;
};

} // namespace Tervallo::Game::Parcel
