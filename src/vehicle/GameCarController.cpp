/*
 * Runs one car through a race. Initialize loads the handling and freezes the bodies, OnStartRace
 * releases them and starts the engine, and OnEndRace sets m_isGameOver, which splits the frame.
 * Before that, OnFrame turns the pedal into wheel spin and smoke, and OnAfterFrame turns it into
 * engine pitch; afterwards OnFrame only eases the damping until the car rolls out. Ground contact
 * comes from the wheel controllers, while collisions and water go out as audio events without
 * waiting for a frame.
 */
#include "vehicle/GameCarController.h"

#include "core/events/EventRouter.h"
#include "engine/audio/SoundSource.h"
#include "engine/content/Settings.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Joint.h"
#include "engine/physics/PhysicsMaterial.h"
#include "engine/render/ParticleSystem.h"
#include "game/AbstractGameMode.h"
#include "game/GameEvents.h"
#include "game/GameSystem.h"
#include "game/GlobalValues.h"
#include "game/skins/GameCarData.h"
#include "game/skins/GameColorsDatabase.h"
#include "vehicle/GameCarWheelController.h"

#include <algorithm>

namespace Tervallo::Game::Car {
namespace {

using Audio::EnumAudioEvent;

// A plain upward speed, not a squared one, because UpdateJumpSound compares it with a single
// component of the velocity.
constexpr float CONST_PLAY_AUDIO_JUMP_VELOCITY_THRESHOLD = 5;
// Seconds. The smallest gap between two jump sounds, and also the wait before the first, since the
// timer starts at 0.
constexpr float CONST_PLAY_AUDIO_JUMP_ACTIVATION_TIMER = 0.4F;
/// A squared speed.
constexpr float CONST_PLAY_AUDIO_HARD_COLLISION_VELOCITY_THRESHOLD = 10;

constexpr float ENGINE_VOLUME = 0.6F;
// Pitch units a second. Over the default range of 1.2 to 2 the engine takes about 0.53 s to rise
// and 0.4 s to fall back.
constexpr float PITCH_RISE_RATE = 1.5F;
constexpr float PITCH_FALL_RATE = 2;

constexpr float ROLL_OUT_DAMPING = 1;
// Damping units a second: from 0 the body reaches ROLL_OUT_DAMPING in half a second.
constexpr float ROLL_OUT_DAMPING_RATE = 2;

// Particles a frame, and the squared speeds above which a car that only rolls still raises them.
constexpr int THICK_SMOKE = 15;
constexpr int THIN_SMOKE = 5;
// As plain speeds, thick smoke starts above about 12.2 units a second and thin smoke above 10.
constexpr float THICK_SMOKE_SPEED_SQR = 150;
constexpr float THIN_SMOKE_SPEED_SQR = 100;

} // namespace

void GameCarController::WheelInfo::Declare(Settings& in_settings) {
    in_settings.Required("wheelController", m_wheelController);
    in_settings.Required("wheelRigidbody", m_wheelRigidbody);
    in_settings.Required("wheelJoint", m_wheelJoint);
}

void GameCarController::Declare(Settings& in_settings) {
    in_settings.Optional("carModel", m_carModel);
    in_settings.Optional("wheelSpeed", m_wheelSpeed);
    in_settings.Required("trackPositionPoint", m_trackPositionPoint);
    in_settings.Required("fxCollectCoinPoint", m_fxCollectCoinPoint);
    in_settings.Required("parcelSpawnPoint", m_parcelSpawnPoint);
    in_settings.Required("carBodyRigidbody", m_carBodyRigidbody);
    in_settings.Required("wheelInfos", m_wheelInfos);
    in_settings.Optional("environementFrictionScale", m_environementFrictionScale);
    in_settings.Optional("antennaRigidbodyList", m_antennaRigidbodyList);
    in_settings.Required("fxGroundSmoke", m_fxGroundSmoke);
    in_settings.Required("audioEngineAudioSource", m_audioEngineAudioSource);
    in_settings.Optional("audioEnginePitchMin", m_audioEnginePitchMin);
    in_settings.Optional("audioEnginePitchMax", m_audioEnginePitchMax);
    // EmitSmoke takes the first wheel without asking whether there is one.
    in_settings.Check(!m_wheelInfos.empty(), "wheelInfos", "needs at least one wheel");
    // UpdateEnginePitch clamps to this range, and std::clamp is undefined when the lower bound
    // exceeds the upper.
    in_settings.Check(m_audioEnginePitchMin <= m_audioEnginePitchMax, "audioEnginePitchMin", "exceeds the maximum");
}

// Each tuning value goes through its setter, which keeps it for the getter and pushes it to the
// bodies, joints or materials. The handles read by Declare must therefore be in place before this
// runs.
void GameCarController::Initialize(GameMode::AbstractGameMode& in_gameMode, const GameCarData& in_gameCarData) {
    SetEnabled(false);
    SetCarBodyMass(in_gameCarData.CarBodyMass());
    SetCenterOfMassOffset(in_gameCarData.CenterOfMassOffset());
    SetWheelMass(in_gameCarData.WheelMass());
    SetSuspensionStiffness(in_gameCarData.SuspensionStiffness());
    SetSuspensionDamping(in_gameCarData.SuspensionDamping());
    SetWheelFriction(in_gameCarData.WheelFriction());
    // A mode without a colour database is allowed; the smoke then keeps the colour it came with.
    if (const auto* colors = in_gameMode.GameColorsDatabase()) {
        m_fxGroundSmoke->SetStartColor(colors->ActiveGameColorsData().CarSmokeColor);
    }
    SetPhysicsEnabled(false);
}

void GameCarController::OnStartRace() {
    SetEnabled(true);
    SetPhysicsEnabled(true);
    StartEngineSound();
}

// RollOut starts from the damping the body has at this moment, so the car's motion does not change
// abruptly when the race ends.
void GameCarController::OnEndRace() {
    m_endRaceBodyDrag = m_carBodyRigidbody->LinearDamping();
    m_endRaceBodyAngularDrag = m_carBodyRigidbody->AngularDamping();
    m_isGameOver = true;
    EnableAudioEngineGameOver();
}

void GameCarController::OnOriginRelocate(Vec3 in_shiftOffset) {
    GetNode().Translate(in_shiftOffset);
    // The smoke lives in the world: left where it is, the trail behind the car would vanish a shift ahead of it.
    m_fxGroundSmoke->TranslateParticles(in_shiftOffset);
}

// StartEngineSound sets the volume to ENGINE_VOLUME when audio is on, so a value given before the
// race starts does not last.
void GameCarController::SetVolume(float in_volume) {
    m_audioEngineAudioSource->SetVolume(in_volume);
}

void GameCarController::EnableAudioEngineGameOver() {
    m_audioEngineAudioSource->Stop();
}

Node& GameCarController::TrackPositionPoint() const {
    return *m_trackPositionPoint;
}

Body& GameCarController::TrackRigidbody() const {
    return *m_carBodyRigidbody;
}

Node& GameCarController::ParcelSpawnPoint() const {
    return *m_parcelSpawnPoint;
}

Node& GameCarController::FXCollectCoinPoint() const {
    return *m_fxCollectCoinPoint;
}

bool GameCarController::IsAnyWheelGrounded() const {
    return std::ranges::any_of(m_wheelInfos,
                               [](const WheelInfo& in_wheel) { return in_wheel.m_wheelController->IsGrounded(); });
}

void GameCarController::SetCarBodyMass(float in_mass) {
    m_carBodyMass = in_mass;
    m_carBodyRigidbody->SetMass(in_mass);
}

void GameCarController::SetCenterOfMassOffset(Vec2 in_offset) {
    m_centerOfMassOffset = in_offset;
    m_carBodyRigidbody->SetCenterOfMass(in_offset);
}

void GameCarController::SetWheelMass(float in_mass) {
    m_wheelMass = in_mass;
    for (const WheelInfo& wheel : m_wheelInfos) {
        wheel.m_wheelRigidbody->SetMass(in_mass);
    }
}

// The getter returns the unscaled value; only the material sees the scaled one. With a scale of
// 0.5 and a friction of 100, WheelFriction() gives 100 and the tyre gets 50. A wheel without a
// collider or material is passed over.
void GameCarController::SetWheelFriction(float in_friction) {
    m_wheelFriction = in_friction;
    for (const WheelInfo& wheel : m_wheelInfos) {
        const auto* tyre = wheel.m_wheelRigidbody->GetNode().Get<Collider>();
        if (tyre && tyre->GetMaterial()) {
            tyre->GetMaterial()->SetFriction(m_environementFrictionScale * in_friction);
        }
    }
}

// The joint takes frequency and damping ratio as a pair, so each of the two suspension setters
// reads the other half back from the joint. That lets them be called in either order.
void GameCarController::SetSuspensionStiffness(float in_frequency) {
    m_suspensionStiffness = in_frequency;
    for (const WheelInfo& wheel : m_wheelInfos) {
        wheel.m_wheelJoint->SetSuspension({in_frequency, wheel.m_wheelJoint->GetSuspension().dampingRatio});
    }
}

void GameCarController::SetSuspensionDamping(float in_dampingRatio) {
    m_suspensionDamping = in_dampingRatio;
    for (const WheelInfo& wheel : m_wheelInfos) {
        wheel.m_wheelJoint->SetSuspension({wheel.m_wheelJoint->GetSuspension().frequency, in_dampingRatio});
    }
}

void GameCarController::OnFrame(float in_deltaTime) {
    // The pedal may still be held when the race ends. Leaving here keeps it from driving the
    // wheels or raising smoke during the roll-out.
    if (m_isGameOver) {
        RollOut(in_deltaTime);
        return;
    }
    if (m_inputAcceleratePressed) {
        SpinGroundedWheels();
    }
    EmitSmoke();
}

void GameCarController::OnAfterFrame(float in_deltaTime) {
    if (!m_isGameOver && !GameSystem::IsAudioOff()) {
        UpdateEnginePitch(in_deltaTime);
        UpdateJumpSound(in_deltaTime);
    }
}

// Contact with the cargo is left out because the egg listens for it too, with a much higher
// threshold of its own. For the rest the test is strict: a relative velocity of (3, 1) gives
// exactly 10 and stays silent, (3, 2) gives 13 and is heard.
void GameCarController::OnCollisionBegin(const Collision& in_collision) {
    if (in_collision.colliderTag != GlobalValues::CONST_TAG_PARCEL &&
        LengthSquared(in_collision.relativeVelocity) > CONST_PLAY_AUDIO_HARD_COLLISION_VELOCITY_THRESHOLD) {
        Core::EventRouter::Global().RouteEvent(EnumAudioEvent::CarHardCollision);
    }
}

void GameCarController::OnTriggerEnter(Collider& in_other) {
    // The flag is never cleared, so touching the water again, or a second water collider, does not
    // repeat the splash.
    if (!m_enteredWater && in_other.GetNode().Tag() == GlobalValues::CONST_TAG_WATER_DEAD_ZONE) {
        m_enteredWater = true;
        Core::EventRouter::Global().RouteEvent(EnumAudioEvent::CarEnterWater);
    }
}

// Body, wheels and antennas switch together, so that no part of the car moves while the rest is
// held still. A new body added to the car has to be switched here as well.
void GameCarController::SetPhysicsEnabled(bool in_isEnabled) {
    const auto apply = [&](Body& in_body) {
        in_body.SetType(in_isEnabled ? BodyType::Dynamic : BodyType::Kinematic);
        in_body.SetSimulated(in_isEnabled);
    };
    apply(*m_carBodyRigidbody);
    for (const WheelInfo& wheel : m_wheelInfos) {
        apply(*wheel.m_wheelRigidbody);
    }
    for (const Handle<Body>& antenna : m_antennaRigidbodyList) {
        apply(*antenna);
    }
}

// Moves both dampings by a fixed step a frame and stops at the target. At 0.02 s a frame the step
// is 0.04, so a damping of 0 arrives after 25 frames; one that starts above ROLL_OUT_DAMPING comes
// down to it instead.
void GameCarController::RollOut(float in_deltaTime) {
    const float step = ROLL_OUT_DAMPING_RATE * in_deltaTime;
    m_endRaceBodyDrag = MoveTowards(m_endRaceBodyDrag, ROLL_OUT_DAMPING, step);
    m_endRaceBodyAngularDrag = MoveTowards(m_endRaceBodyAngularDrag, ROLL_OUT_DAMPING, step);
    m_carBodyRigidbody->SetLinearDamping(m_endRaceBodyDrag);
    m_carBodyRigidbody->SetAngularDamping(m_endRaceBodyAngularDrag);
}

// The speed is set outright, not built up by a torque, so a wheel is at full spin in the first
// frame it is driven. Each wheel is judged alone: with one in the air, the others still drive. The
// default of -2000 is about 5.6 turns a second.
void GameCarController::SpinGroundedWheels() {
    for (const WheelInfo& wheel : m_wheelInfos) {
        if (wheel.m_wheelController->IsGrounded()) {
            wheel.m_wheelRigidbody->SetAngularVelocity(m_wheelSpeed);
        }
    }
}

void GameCarController::EmitSmoke() {
    // Needs terrain, not just any contact: a first wheel resting on something else counts as
    // grounded but raises no smoke.
    if (!m_wheelInfos.front().m_wheelController->IsOnTerrain()) {
        return;
    }
    const float speedSqr = LengthSquared(m_carBodyRigidbody->Velocity());
    // The pedal gives thick smoke even at a standstill. Without it, a speed of 13 (169) gives
    // thick smoke, 11 (121) thin, and 10 (100) none.
    if (m_inputAcceleratePressed || speedSqr > THICK_SMOKE_SPEED_SQR) {
        m_fxGroundSmoke->Emit(THICK_SMOKE);
    } else if (speedSqr > THIN_SMOKE_SPEED_SQR) {
        m_fxGroundSmoke->Emit(THIN_SMOKE);
    }
}

void GameCarController::StartEngineSound() {
    if (GameSystem::IsAudioOff()) {
        m_audioEngineAudioSource->Stop();
        return;
    }
    // Pitch and volume are set before Play, so the engine is not heard for a moment at its earlier
    // settings.
    m_audioEnginePitch = m_audioEnginePitchMin;
    m_audioEngineAudioSource->SetPitch(m_audioEnginePitch);
    m_audioEngineAudioSource->SetVolume(ENGINE_VOLUME);
    m_audioEngineAudioSource->Play();
}

void GameCarController::UpdateEnginePitch(float in_deltaTime) {
    const float rate = m_inputAcceleratePressed ? PITCH_RISE_RATE : -PITCH_FALL_RATE;
    m_audioEnginePitch =
        std::clamp(m_audioEnginePitch + rate * in_deltaTime, m_audioEnginePitchMin, m_audioEnginePitchMax);
    m_audioEngineAudioSource->SetPitch(m_audioEnginePitch);
}

// The timer also runs while the car is on the ground, so it limits how often the sound repeats and
// does not measure time in the air. The car must be rising faster than the threshold with no wheel
// touching; a fall has a negative y and stays silent.
void GameCarController::UpdateJumpSound(float in_deltaTime) {
    m_audioCarJumpTime += in_deltaTime;
    if (m_carBodyRigidbody->Velocity().y > CONST_PLAY_AUDIO_JUMP_VELOCITY_THRESHOLD &&
        m_audioCarJumpTime > CONST_PLAY_AUDIO_JUMP_ACTIVATION_TIMER && !IsAnyWheelGrounded()) {
        m_audioCarJumpTime = 0;
        Core::EventRouter::Global().RouteEvent(EnumAudioEvent::CarJump);
    }
}

} // namespace Tervallo::Game::Car
