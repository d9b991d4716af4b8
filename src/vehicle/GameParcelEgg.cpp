/*
 * Carries the egg from a frozen start to its break. Initialize holds the body still and
 * OnStartRace frees it; from then on collisions and triggers are checked against tag lists, and a
 * deadly one goes through ProceedDeath, which breaks the egg and ends the race. Two flags,
 * m_isDead and m_didExplode, make each of these steps happen at most once.
 */
#include "vehicle/GameParcelEgg.h"

#include "core/events/EventRouter.h"
#include "engine/content/Settings.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsMaterial.h"
#include "engine/render/ParticleSystem.h"
#include "game/AbstractGameMode.h"
#include "game/GameEvents.h"
#include "game/GlobalValues.h"
#include "vehicle/GameParcelEggExplosion.h"

#include <algorithm>

namespace Tervallo::Game::Parcel {
namespace {

// Squared speeds. The egg rattles in its container all the time, so only a real blow is heard there.
constexpr float CONST_PLAY_AUDIO_HARD_COLLISION_VELOCITY_THRESHOLD = 10;
// About 13.4 units a second, against about 3.2 for other contacts. A blow at speed 5 (25) is heard
// on the ground but not against the car.
constexpr float CONST_PLAY_AUDIO_HARD_COLLISION_WITH_CAR_VELOCITY_THRESHOLD = 180;

// Matches whole tags exactly. An empty list matches nothing, so with no safe tags each collision
// kills the egg, and with no deadly tags no trigger does.
bool IsListed(const std::vector<std::string>& in_tags, const std::string& in_tag) {
    return std::ranges::find(in_tags, in_tag) != in_tags.end();
}

} // namespace

void GameParcelEgg::Declare(Settings& in_settings) {
    GameParcel::Declare(in_settings);
    in_settings.Optional("parcelEggExplosionPrefab", m_parcelEggExplosionPrefab);
    in_settings.Optional("safeCollisionTagsList", m_safeCollisionTagsList);
    in_settings.Optional("deadlyTriggerTagsList", m_deadlyTriggerTagsList);
    in_settings.Optional("doNotExplodeTagsList", m_doNotExplodeTagsList);
    in_settings.Optional("initialMass", m_initialMass);
    in_settings.Optional("initialDrag", m_initialDrag);
    in_settings.Optional("initialAngularDrag", m_initialAngularDrag);
    in_settings.Optional("initialFriction", m_initialFriction);
    in_settings.Optional("initialBounciness", m_initialBounciness);
    in_settings.Optional("ownRigidbody", m_ownRigidbody);
    in_settings.Optional("ownCollider", m_ownCollider);
    in_settings.Required("fxSparkleParticleSystem", m_fxSparkleParticleSystem);
    in_settings.Required("parcelVisualGameObject", m_parcelVisualGameObject);
    in_settings.Check(m_initialMass > 0, "initialMass", "must be positive");
}

// Settings may leave out the body or the collider; the egg's own node then has to supply it.
// OnCreate uses both without a check.
void GameParcelEgg::OnLoaded() {
    if (!m_ownRigidbody) {
        m_ownRigidbody = &GetNode().Require<Body>();
    }
    if (!m_ownCollider) {
        m_ownCollider = &GetNode().Require<Collider>();
    }
}

void GameParcelEgg::OnCreate() {
    SetEnabled(false);
    if (PhysicsMaterial* shell = m_ownCollider->GetMaterial()) {
        shell->SetBounciness(m_initialBounciness);
        shell->SetFriction(m_initialFriction);
    }
    m_ownRigidbody->SetMass(m_initialMass);
    m_ownRigidbody->SetLinearDamping(m_initialDrag);
    m_ownRigidbody->SetAngularDamping(m_initialAngularDrag);
    DisablePhysics();
    m_fxSparkleParticleSystem->Play();
}

void GameParcelEgg::OnDestroy() {
    if (m_parcelEggExplosionInstance) {
        m_parcelEggExplosionInstance->GetNode().Destroy();
    }
}

void GameParcelEgg::Initialize(GameMode::AbstractGameMode& in_gameMode) {
    m_gameModeParent = &in_gameMode;
    SetEnabled(false);
    DisablePhysics();
}

void GameParcelEgg::OnStartRace() {
    SetEnabled(true);
    m_fxSparkleParticleSystem->Play();
    EnablePhysics();
}

void GameParcelEgg::SpawnAtPoint(const Node& in_spawnPoint) {
    GetNode().SetPose(in_spawnPoint.Position(), in_spawnPoint.Rotation());
}

void GameParcelEgg::OnOriginRelocate(Vec3 in_shiftOffset) {
    GetNode().Translate(in_shiftOffset);
}

// The sound is chosen by the tag of the collider that was hit, but survival by the tag of the
// object. The sound comes first, so a deadly blow is heard as well.
void GameParcelEgg::OnCollisionBegin(const Collision& in_collision) {
    const float speedSqr = LengthSquared(in_collision.relativeVelocity);
    if (in_collision.colliderTag == GlobalValues::CONST_TAG_CAR) {
        PlayAudioParcelCollisionWithCar(speedSqr);
    } else {
        PlayAudioParcelCollision(speedSqr);
    }
    if (!IsListed(m_safeCollisionTagsList, in_collision.objectTag)) {
        ProceedDeath(in_collision.objectTag);
    }
}

void GameParcelEgg::OnTriggerEnter(Collider& in_other) {
    if (const std::string& tag = in_other.GetNode().Tag(); IsListed(m_deadlyTriggerTagsList, tag)) {
        ProceedDeath(tag);
    }
}

void GameParcelEgg::EnablePhysics() {
    m_ownRigidbody->SetType(BodyType::Dynamic);
    m_ownRigidbody->SetSimulated(true);
}

void GameParcelEgg::DisablePhysics() {
    m_ownRigidbody->SetType(BodyType::Kinematic);
    m_ownRigidbody->SetSimulated(false);
}

void GameParcelEgg::ProceedDeath(const std::string& in_collisionTag) {
    // The flag is set before anything else happens, so further deadly contacts, even in the same
    // physics step, neither break the egg again nor end the race twice.
    if (std::exchange(m_isDead, true)) {
        return;
    }
    // A tag on this list still kills the egg and ends the race; it only leaves the shell whole,
    // visible and under physics.
    if (!IsListed(m_doNotExplodeTagsList, in_collisionTag)) {
        DoExplosion();
    }
    // An egg that was never given a mode can still break, but ends no race.
    if (m_gameModeParent) {
        m_gameModeParent->EndRace();
    }
}

void GameParcelEgg::DoExplosion() {
    if (std::exchange(m_didExplode, true)) {
        return;
    }
    m_parcelVisualGameObject->SetActive(false);
    m_fxSparkleParticleSystem->Stop();
    // Without a template the egg simply disappears.
    if (m_parcelEggExplosionPrefab) {
        m_parcelEggExplosionInstance =
            &m_parcelEggExplosionPrefab.Instantiate(GetNode().Position(), GetNode().Rotation());
        // The velocity is read while the body is still simulated, so this has to stay ahead of
        // DisablePhysics.
        m_parcelEggExplosionInstance->TriggerExplosion(m_ownRigidbody->Velocity());
    }
    DisablePhysics();
}

void GameParcelEgg::PlayAudioParcelCollision(float in_collisionSpeedSqr) {
    if (in_collisionSpeedSqr > CONST_PLAY_AUDIO_HARD_COLLISION_VELOCITY_THRESHOLD) {
        Core::EventRouter::Global().RouteEvent(Audio::EnumAudioEvent::ParcelHardCollision);
    }
}

void GameParcelEgg::PlayAudioParcelCollisionWithCar(float in_collisionSpeedSqr) {
    if (in_collisionSpeedSqr > CONST_PLAY_AUDIO_HARD_COLLISION_WITH_CAR_VELOCITY_THRESHOLD) {
        Core::EventRouter::Global().RouteEvent(Audio::EnumAudioEvent::ParcelHardCollision);
    }
}

} // namespace Tervallo::Game::Parcel
