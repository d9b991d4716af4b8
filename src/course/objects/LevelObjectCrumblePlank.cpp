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
    EnterState(State::IsNormal);
}

void LevelObjectCrumblePlank::OnSpawnAtPoint(const Node& in_point) {
    LevelObject::OnSpawnAtPoint(in_point);
    SetNormal();
}

void LevelObjectCrumblePlank::Deactivate() {
    m_ownRigidbody->SetType(BodyType::Kinematic);
    m_ownRigidbody->SetSimulated(false);
    m_isActive = false;
    SetEnabled(false);
}

void LevelObjectCrumblePlank::SetNormal() {
    EnterState(State::IsNormal);
    m_ownRigidbody->SetType(BodyType::Kinematic);
    m_ownRigidbody->SetSimulated(true);
    // A kinematic body keeps its velocity: one that was taken back in mid-fall would sail away from its new place.
    m_ownRigidbody->SetVelocity({});
    m_ownRigidbody->SetAngularVelocity(0);
}

void LevelObjectCrumblePlank::StartCrumbling() {
    EnterState(State::IsCrumbling);
    Core::EventRouter::Global().RouteEvent(Game::Audio::EnumAudioEvent::CrumblePlank);
}

void LevelObjectCrumblePlank::StartFalling() {
    EnterState(State::IsFalling);
    m_ownRigidbody->SetType(BodyType::Dynamic);
}

void LevelObjectCrumblePlank::EnterState(State in_state) {
    m_state = in_state;
    m_progressTime = 0;
    m_plankNormal->SetActive(in_state == State::IsNormal);
    m_plankBroken->SetActive(in_state != State::IsNormal);
    SetEnabled(in_state == State::IsCrumbling);
}

void LevelObjectCrumblePlank::OnCollisionBegin(const Collision& in_collision) {
    if (m_isActive && m_state == State::IsNormal && in_collision.objectTag == Game::GlobalValues::CONST_TAG_CAR) {
        StartCrumbling();
    }
}

void LevelObjectCrumblePlank::OnFrame(float in_deltaTime) {
    m_progressTime += in_deltaTime;
    if (m_progressTime > m_crumblingDuration) {
        StartFalling();
    }
}

} // namespace Tervallo
