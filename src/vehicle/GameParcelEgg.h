// The egg: a free body that nothing but the car's container holds. It breaks, and ends the race, when it touches
// anything that is not listed as safe or enters a trigger that is listed as deadly.
#pragma once

#include "engine/content/Template.h"
#include "engine/physics/ContactListener.h"
#include "game/GameParcel.h"

#include <string>
#include <vector>

namespace Tervallo::inline Engine {
class Body;
class ParticleSystem;
} // namespace Tervallo::inline Engine

namespace Tervallo::Game::Parcel {

class GameParcelEggExplosion;

class GameParcelEgg final : public GameParcel, public ContactListener {
public:
    void Declare(Settings& in_settings) override;

    void Initialize(GameMode::AbstractGameMode& in_gameMode) override;
    void OnStartRace() override;
    /// The egg rides on, and can still break.
    void OnEndRace() override {}
    void SpawnAtPoint(const Node& in_spawnPoint) override;
    void OnOriginRelocate(Vec3 in_shiftOffset) override;

    [[nodiscard]] bool IsDead() const { return m_isDead; }

private:
    void OnLoaded() override;
    void OnCreate() override;
    void OnDestroy() override;
    void OnCollisionBegin(const Collision& in_collision) override;
    void OnTriggerEnter(Collider& in_other) override;

    void EnablePhysics();
    void DisablePhysics();
    void ProceedDeath(const std::string& in_collisionTag);
    void DoExplosion();
    static void PlayAudioParcelCollision(float in_collisionSpeedSqr);
    static void PlayAudioParcelCollisionWithCar(float in_collisionSpeedSqr);

    Template<GameParcelEggExplosion> m_parcelEggExplosionPrefab;
    Handle<GameParcelEggExplosion> m_parcelEggExplosionInstance; ///< Destroyed with the egg.
    std::vector<std::string> m_safeCollisionTagsList;
    std::vector<std::string> m_deadlyTriggerTagsList;
    std::vector<std::string> m_doNotExplodeTagsList;
    float m_initialMass = 1;
    float m_initialDrag = 0;
    float m_initialAngularDrag = 0.1F;
    float m_initialFriction = 0.1F;
    float m_initialBounciness = 0.1F;
    Handle<Body> m_ownRigidbody;
    Handle<Collider> m_ownCollider;
    Handle<ParticleSystem> m_fxSparkleParticleSystem;
    Handle<Node> m_parcelVisualGameObject;
    bool m_isDead = false;
    bool m_didExplode = false;
    Handle<GameMode::AbstractGameMode> m_gameModeParent;
};

} // namespace Tervallo::Game::Parcel
