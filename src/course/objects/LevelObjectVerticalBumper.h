// A pad on a fixed base that is pushed up at intervals, with whatever stands on it. Each placement draws its own
// rhythm of waiting and pushing, in scaled seconds. Gravity brings the pad back down; in the pool, the physics
// puts it back on its base.
#pragma once

#include "course/LevelObject.h"

namespace Tervallo::inline Engine {
class Body;
class ConstantForce;
}

namespace Tervallo::Game::Level {

class LevelObjectVerticalBumper final : public LevelObject {
public:
    void Declare(Settings& settings) override;

    [[nodiscard]] EnumSpawnLevelObjectType LevelObjectType() const override {
        return EnumSpawnLevelObjectType::VerticalBumper;
    }

    void OnInitialize(GameMode::AbstractGameMode& in_gameMode, LevelObjectFactory& in_factoryParent) override;
    void Activate() override;
    void Deactivate() override;

    void EnablePhysics();
    void DisablePhysics();

private:
    void OnCreate() override { Deactivate(); }
    void OnFrame(float in_deltaTime) override;
    void SetPushing(bool in_isPushing);
    void ClearForces();

    /// Both are [least, most].
    Vec2 m_randomDuration{1, 1.5F};
    Vec2 m_randomWait{1, 1.5F};
    Vec2 m_bumpForce{0, 100};
    bool m_bumpForceIsActive = false;
    float m_bumpTimer = 0;
    float m_bumpWaitTime = 0;
    float m_bumpStopTime = 0;
    Handle<Body> m_baseRigidbody;
    Handle<Body> m_bumperRigidbody;
    Handle<ConstantForce> m_constantForce;
};

} // namespace Tervallo::Game::Level
