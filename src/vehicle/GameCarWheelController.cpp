/*
 * Turns a wheel's contact callbacks into two flags that the car reads every frame, and reports
 * hard landings of the front wheel as a sound and as an effect at the contact point.
 */
#include "vehicle/GameCarWheelController.h"

#include "core/events/EventRouter.h"
#include "engine/content/Settings.h"
#include "game/GameEvents.h"

namespace Tervallo::Game::Car {
namespace {

/// A squared speed.
constexpr float CONST_HARD_LAND = 10;
constexpr std::string_view TERRAIN_TAG = "TERRAIN";

} // namespace

void GameCarWheelController::Declare(Settings& in_settings) {
    in_settings.Optional("isFrontWheel", m_isFrontWheel);
}

void GameCarWheelController::OnCollisionBegin(const Collision& in_collision) {
    m_isGrounded = true;
    if (m_isFrontWheel && LengthSquared(in_collision.relativeVelocity) > CONST_HARD_LAND) {
        Core::EventRouter::Global().RouteEvent(Audio::EnumAudioEvent::CarLand);
        Core::EventRouter::Global().RouteEvent(EnumGameEvent::CarWheelHitGround, in_collision.point);
    }
}

// Sets both flags again on each report, which restores them when OnCollisionEnd has cleared them
// for one contact while another remains. Terrain is recognised only here, not in OnCollisionBegin.
void GameCarWheelController::OnCollisionStay(const Collision& in_collision) {
    m_isGrounded = true;
    if (in_collision.objectTag == TERRAIN_TAG) {
        m_isOnTerrain = true;
    }
}

// Whatever else the wheel still touches is reported right after this.
void GameCarWheelController::OnCollisionEnd() {
    m_isGrounded = false;
    m_isOnTerrain = false;
}

} // namespace Tervallo::Game::Car
