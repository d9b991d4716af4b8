// A plank that holds still until the car touches it, then cracks, and after a while drops away. Times are scaled
// seconds.
#pragma once

#include "course/LevelObject.h"
#include "engine/physics/ContactListener.h"

namespace Tervallo::inline Engine {
class Body;
}

namespace Tervallo {

class LevelObjectCrumblePlank final : public Game::Level::LevelObject, public ContactListener {
public:
    using EnumCrumblePlankType = Game::LevelObject::EnumCrumblePlankType;
    enum class State { IsNormal, IsCrumbling, IsFalling };

    void Declare(Settings& settings) override;

    [[nodiscard]] Game::Level::EnumSpawnLevelObjectType LevelObjectType() const override {
        return Game::Level::EnumSpawnLevelObjectType::CrumblePlank;
    }
    [[nodiscard]] EnumCrumblePlankType PlankType() const { return m_plankType; }
    void SetCrumblingDuration(float in_duration) { m_crumblingDuration = in_duration; }

    void OnInitialize(GameMode::AbstractGameMode& in_gameMode,
                      Game::Level::LevelObjectFactory& in_factoryParent) override;
    void OnSpawnAtPoint(const Node& in_point) override;
    /// Also switches the frame timer on; it counts only while the plank crumbles.
    void Activate() override;
    void Deactivate() override;

    void SetNormal();
    void StartCrumbling();
    void StartFalling();

    void OnCollisionBegin(const Collision& in_collision) override;

private:
    void OnCreate() override { Deactivate(); }
    void OnFrame(float in_deltaTime) override;

    EnumCrumblePlankType m_plankType = EnumCrumblePlankType::Length_1m;
    Handle<Node> m_plankNormal;
    Handle<Node> m_plankBroken;
    Handle<Body> m_ownRigidbody;
    State m_state = State::IsNormal;
    float m_progressTime = 0;
    float m_crumblingDuration = 1;
    bool m_isActive = false;
};

} // namespace Tervallo
