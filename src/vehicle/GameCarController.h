// The player's car. Its one control is the gas pedal: while that is held, every wheel that touches something is spun
// at a fixed speed. There is no brake and no steering in the air. A car serves one race; the next gets a new one.
//
// Speeds are world units a second, wheel speeds degrees a second (negative rolls the car forward).
#pragma once

#include "engine/physics/ContactListener.h"
#include "engine/scene/Component.h"
#include "game/skins/SkinModels.h"

#include <vector>

namespace Tervallo::inline Engine {
class Body;
class ParticleSystem;
class SoundSource;
class WheelJoint;
} // namespace Tervallo::inline Engine

namespace Tervallo::GameMode {
class AbstractGameMode;
}

namespace Tervallo::Game::Car {

class GameCarData;
class GameCarWheelController;

class GameCarController final : public Component, public ContactListener {
public:
    struct WheelInfo {
        Handle<GameCarWheelController> m_wheelController;
        Handle<Body> m_wheelRigidbody;
        Handle<WheelJoint> m_wheelJoint;

        void Declare(Settings& in_settings);
    };

    void Declare(Settings& in_settings) override;

    /// Takes the model's handling and the scheme's smoke colour. The car then stands still until the race starts.
    void Initialize(GameMode::AbstractGameMode& in_gameMode, const GameCarData& in_gameCarData);
    void OnStartRace();
    /// The engine stops and the car rolls out.
    void OnEndRace();
    void OnOriginRelocate(Vec3 in_shiftOffset);

    void SetInputAcceleratePressed(bool in_isPressed) { m_inputAcceleratePressed = in_isPressed; }
    void SetVolume(float in_volume);
    void EnableAudioEngineGameOver();

    [[nodiscard]] EnumGameCarModel CarModel() const { return m_carModel; }
    /// Stands for the car on the course.
    [[nodiscard]] Node& TrackPositionPoint() const;
    [[nodiscard]] Body& TrackRigidbody() const;
    [[nodiscard]] Node& ParcelSpawnPoint() const;
    [[nodiscard]] Node& FXCollectCoinPoint() const;
    [[nodiscard]] bool IsAnyWheelGrounded() const;

    [[nodiscard]] float CarBodyMass() const { return m_carBodyMass; }
    void SetCarBodyMass(float in_mass);
    [[nodiscard]] Vec2 CenterOfMassOffset() const { return m_centerOfMassOffset; }
    void SetCenterOfMassOffset(Vec2 in_offset);
    [[nodiscard]] float WheelMass() const { return m_wheelMass; }
    void SetWheelMass(float in_mass);
    [[nodiscard]] float WheelFriction() const { return m_wheelFriction; }
    /// The wheels' material is shared, so this reaches every car that uses it.
    void SetWheelFriction(float in_friction);
    /// Hertz.
    [[nodiscard]] float SuspensionStiffness() const { return m_suspensionStiffness; }
    void SetSuspensionStiffness(float in_frequency);
    [[nodiscard]] float SuspensionDamping() const { return m_suspensionDamping; }
    void SetSuspensionDamping(float in_dampingRatio);

private:
    void OnFrame(float in_deltaTime) override;
    void OnAfterFrame(float in_deltaTime) override;
    void OnCollisionBegin(const Collision& in_collision) override;
    void OnTriggerEnter(Collider& in_other) override;

    void SetPhysicsEnabled(bool in_isEnabled);
    void RollOut(float in_deltaTime);
    void SpinGroundedWheels();
    void EmitSmoke();
    void StartEngineSound();
    void UpdateEnginePitch(float in_deltaTime);
    void UpdateJumpSound(float in_deltaTime);

    EnumGameCarModel m_carModel = EnumGameCarModel::Model1;
    float m_wheelSpeed = -2000;
    Handle<Node> m_trackPositionPoint;
    Handle<Node> m_fxCollectCoinPoint;
    Handle<Node> m_parcelSpawnPoint;
    Handle<Body> m_carBodyRigidbody;
    float m_carBodyMass = 100;
    Vec2 m_centerOfMassOffset;
    std::vector<WheelInfo> m_wheelInfos; ///< The first wheel is the one that smokes.
    float m_wheelMass = 100;
    float m_wheelFriction = 100;
    float m_environementFrictionScale = 1;
    float m_suspensionStiffness = 0;
    float m_suspensionDamping = 0;
    std::vector<Handle<Body>> m_antennaRigidbodyList;
    Handle<ParticleSystem> m_fxGroundSmoke;

    bool m_inputAcceleratePressed = false;
    bool m_isGameOver = false;
    float m_endRaceBodyDrag = 0;
    float m_endRaceBodyAngularDrag = 0;
    bool m_enteredWater = false;

    Handle<SoundSource> m_audioEngineAudioSource;
    float m_audioEnginePitchMin = 1.2F;
    float m_audioEnginePitchMax = 2;
    float m_audioEnginePitch = 1;
    float m_audioCarJumpTime = 0; ///< Seconds since the last jump sound.
};

} // namespace Tervallo::Game::Car
