// The burst of dust where a front wheel comes down hard.
#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace Tervallo::inline Engine {
class ParticleSystem;
}

namespace Tervallo::Game::FX {

class GameFXCarLanding final : public Component {
public:
    void Declare(Settings& in_settings) override;

    void Initialize() { m_counter = 0; }
    void Show(Vec3 in_spawnPosition);
    void OnOriginRelocate(Vec3 in_shiftOffset);

private:
    Handle<ParticleSystem> m_fxParticleSystem;
    int m_counter = 0;
};

} // namespace Tervallo::Game::FX
