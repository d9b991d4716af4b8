/*
 * Turns the egg's shell bodies dynamic, pushes them apart with equal strength in random directions
 * and sets them spinning. Declare registers the handles that TriggerExplosion works on, and a flag
 * lets only the first call through.
 */
#include "vehicle/GameParcelEggExplosion.h"

#include "engine/content/Settings.h"
#include "engine/physics/Body.h"
#include "engine/scene/Scene.h"

#include <numbers>

namespace Tervallo::Game::Parcel {
namespace {

constexpr float IMPULSE = 2;
/// Degrees a second.
constexpr float SPIN = 5;
constexpr float SPIN_SCATTER = 1;

} // namespace

void GameParcelEggExplosion::Declare(Settings& in_settings) {
    in_settings.Required("parcelEggRigidbodies", m_parcelEggRigidbodies);
}

void GameParcelEggExplosion::TriggerExplosion(Vec2 /*in_velocity*/) {
    if (std::exchange(m_didTrigger, true)) {
        return;
    }
    for (const Handle<Body>& piece : m_parcelEggRigidbodies) {
        piece->SetType(BodyType::Dynamic);
        piece->ApplyImpulse(IMPULSE * RandomOnUnitCircle());
        // The scatter is smaller than SPIN, so the pieces all turn the same way, at 4 to 6 degrees
        // a second.
        piece->SetAngularVelocity(GameRandom().Range(-SPIN_SCATTER, SPIN_SCATTER) + SPIN);
    }
}

Vec2 GameParcelEggExplosion::RandomOnUnitCircle() {
    const float angle = GameRandom().Range(0.0F, 2 * std::numbers::pi_v<float>);
    return {std::cos(angle), std::sin(angle)};
}

} // namespace Tervallo::Game::Parcel
