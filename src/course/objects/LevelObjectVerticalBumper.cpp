/*
 * Repeats a cycle of waiting and pushing on one timer, with the push made by a constant force on
 * the component. Activate draws the two times and starts the physics; OnFrame then switches the
 * force on and off. Deactivate stops both the timer and the physics, so that a pooled bumper stays
 * at rest.
 */
#include "course/objects/LevelObjectVerticalBumper.h"

#include "engine/content/Settings.h"
#include "engine/physics/Body.h"
#include "engine/physics/ConstantForce.h"
#include "engine/scene/Scene.h"

namespace Tervallo::Game::Level {

void LevelObjectVerticalBumper::Declare(Settings& settings) {
    settings.Optional("randomDuration", m_randomDuration);
    settings.Optional("randomWait", m_randomWait);
    settings.Optional("bumpForce", m_bumpForce);
    settings.Required("baseRigidbody", m_baseRigidbody);
    settings.Required("bumperRigidbody", m_bumperRigidbody);
    settings.Required("constantForce", m_constantForce);
}

void LevelObjectVerticalBumper::OnInitialize(GameMode::AbstractGameMode& /*in_gameMode*/,
                                             LevelObjectFactory& /*in_factoryParent*/) {
    Deactivate();
}

void LevelObjectVerticalBumper::Activate() {
    SetEnabled(true);
    m_bumpTimer = 0;
    m_bumpWaitTime = GameRandom().Range(m_randomWait.x, m_randomWait.y);
    // Both times count from the start of the cycle: a wait of 1.25 and a push of 1.5 stop the push
    // at 2.75. They are drawn once and serve every cycle until the next activation.
    m_bumpStopTime = m_bumpWaitTime + GameRandom().Range(m_randomDuration.x, m_randomDuration.y);
    EnablePhysics();
}

void LevelObjectVerticalBumper::Deactivate() {
    SetEnabled(false);
    m_bumpForceIsActive = false;
    DisablePhysics();
}

void LevelObjectVerticalBumper::EnablePhysics() {
    // The base is kinematic, so forces do not move it; the dynamic pad is free to rise and fall.
    m_baseRigidbody->SetType(BodyType::Kinematic);
    m_baseRigidbody->SetSimulated(true);
    m_bumperRigidbody->SetType(BodyType::Dynamic);
    m_bumperRigidbody->SetSimulated(true);
    // Cleared before the component is enabled, so that no force left from an earlier push acts
    // during the first wait.
    ClearForces();
    m_constantForce->SetEnabled(true);
}

void LevelObjectVerticalBumper::DisablePhysics() {
    for (const Handle<Body>& body : {m_baseRigidbody, m_bumperRigidbody}) {
        body->SetType(BodyType::Kinematic);
        body->SetSimulated(false);
    }
    ClearForces();
    m_constantForce->SetEnabled(false);
}

void LevelObjectVerticalBumper::OnFrame(float in_deltaTime) {
    m_bumpTimer += in_deltaTime;
    if (!m_bumpForceIsActive && m_bumpTimer > m_bumpWaitTime) {
        SetPushing(true);
    }
    // Tested after the start, not instead of it: a frame long enough to pass both times starts and
    // ends the push in one call. The timer then restarts from 0 and drops the excess.
    if (m_bumpForceIsActive && m_bumpTimer > m_bumpStopTime) {
        SetPushing(false);
        m_bumpTimer = 0;
    }
}

void LevelObjectVerticalBumper::SetPushing(bool in_isPushing) {
    m_bumpForceIsActive = in_isPushing;
    m_constantForce->force = in_isPushing ? m_bumpForce : Vec2{};
}

// Also clears the relative force and the torque, which SetPushing does not touch, so bumpForce is
// the only push left.
void LevelObjectVerticalBumper::ClearForces() {
    m_constantForce->force = {};
    m_constantForce->relativeForce = {};
    m_constantForce->torque = 0;
}

} // namespace Tervallo::Game::Level
