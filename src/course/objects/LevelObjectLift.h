// A platform that rides up and down without end, so that the car has to time its crossing.
#pragma once

#include "course/LevelObject.h"

namespace Tervallo::inline Engine {
class Body;
}

namespace Tervallo::Game::Level {

class LevelObjectLift final : public LevelObject {
public:
    void Declare(Settings& settings) override;

    [[nodiscard]] EnumSpawnLevelObjectType LevelObjectType() const override { return EnumSpawnLevelObjectType::Lift; }

    void OnInitialize(GameMode::AbstractGameMode& in_gameMode, LevelObjectFactory& in_factoryParent) override;
    /// The top sets off upwards, from wherever it was left.
    void Activate() override;
    void Deactivate() override { SetEnabled(false); }

private:
    void OnCreate() override { Deactivate(); }
    void OnFrame(float in_deltaTime) override;

    /// Units a second.
    float m_moveSpeed = 5;
    Handle<Node> m_liftTopTR;
    Handle<Body> m_liftTopRB;
    /// 1 upwards, -1 downwards, 0 at rest.
    float m_moveDir = 0;
    /// The lowest and the highest local height of the top. It turns just after passing them.
    Vec2 m_limitVertical;
};

} // namespace Tervallo::Game::Level
