/*
 * Runs a plank through three states: normal, crumbling, falling. A touch by the car starts the
 * crumbling, OnFrame times it, and StartFalling hands the plank over to the physics. Nothing here
 * leads back from falling except SetNormal, which each new placement calls.
 */
#include "course/objects/LevelObjectCrumblePlank.h"

#include "core/events/EventRouter.h"
#include "engine/content/Settings.h"
#include "engine/physics/Body.h"
#include "game/GameEvents.h"
#include "game/GlobalValues.h"

namespace Tervallo {

void LevelObjectCrumblePlank::Declare(Settings& settings) {
    settings.Optional("plankType", m_plankType);
    settings.Required("plankNormal", m_plankNormal);
    settings.Required("plankBroken", m_plankBroken);
    settings.Required("ownRigidbody", m_ownRigidbody);
}

void LevelObjectCrumblePlank::OnInitialize(GameMode::AbstractGameMode& /*in_gameMode*/,
                                           Game::Level::LevelObjectFactory& /*in_factoryParent*/) {
    SetEnabled(false);
    m_state = State::IsNormal;
}

// The pose is set while a pooled plank is still out of the simulation; SetNormal then lets the
// body in at its new place.
void LevelObjectCrumblePlank::OnSpawnAtPoint(const Node& in_point) {
    GetNode().SetPose(in_point.Position(), in_point.Rotation());
    SetNormal();
    Activate();
}

void LevelObjectCrumblePlank::Activate() {
    m_isActive = true;
    SetEnabled(true);
}

// The state is left as it was, perhaps falling. Clearing m_isActive is enough to ignore touches
// until the next placement resets the rest.
void LevelObjectCrumblePlank::Deactivate() {
    m_ownRigidbody->SetType(BodyType::Kinematic);
    m_ownRigidbody->SetSimulated(false);
    m_isActive = false;
    SetEnabled(false);
}

void LevelObjectCrumblePlank::SetNormal() {
    m_plankNormal->SetActive(true);
    m_plankBroken->SetActive(false);
    m_ownRigidbody->SetType(BodyType::Kinematic);
    m_ownRigidbody->SetSimulated(true);
    // A kinematic body keeps its velocity: one that was taken back in mid-fall would sail away from its new place.
    m_ownRigidbody->SetVelocity({});
    m_ownRigidbody->SetAngularVelocity(0);
    m_state = State::IsNormal;
    m_progressTime = 0;
}

void LevelObjectCrumblePlank::StartCrumbling() {
    SetEnabled(true);
    m_plankNormal->SetActive(false);
    m_plankBroken->SetActive(true);
    Core::EventRouter::Global().RouteEvent(Game::Audio::EnumAudioEvent::CrumblePlank);
    m_state = State::IsCrumbling;
    m_progressTime = 0;
}

// As a dynamic body the plank answers to gravity. The timer is no longer needed, and the state
// keeps later touches from starting the crumbling again.
void LevelObjectCrumblePlank::StartFalling() {
    m_ownRigidbody->SetType(BodyType::Dynamic);
    m_state = State::IsFalling;
    SetEnabled(false);
}

void LevelObjectCrumblePlank::OnCollisionBegin(const Collision& in_collision) {
    // The state check lets only the first touch count, so a car that bounces on the plank does not
    // restart the timer.
    if (m_isActive && m_state == State::IsNormal && in_collision.objectTag == Game::GlobalValues::CONST_TAG_CAR) {
        StartCrumbling();
    }
}

void LevelObjectCrumblePlank::OnFrame(float in_deltaTime) {
    if (m_state != State::IsCrumbling) {
        return;
    }
    m_progressTime += in_deltaTime;
    // The time has to be exceeded, not just reached: with a duration of 1 and frames of 0.25, the
    // plank still holds at 1.0 and falls at 1.25.
    if (m_progressTime > m_crumblingDuration) {
        StartFalling();
    }
}

} // namespace Tervallo
