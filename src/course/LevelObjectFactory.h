// Owns every level object of one kind. The LevelFactory leads it through the phases of the game mode.
#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace Tervallo::GameMode {
class AbstractGameMode;
}

namespace Tervallo::Game::Level {

class LevelSection;

class LevelObjectFactory : public Component {
public:
    virtual void Initialize(GameMode::AbstractGameMode& in_gameMode);
    /// Makes the instances.
    virtual void OnLoadGameMode() = 0;
    /// Destroys them.
    virtual void OnUnloadGameMode() = 0;
    /// Clears the course for the next race.
    virtual void OnReloadGameMode() = 0;
    virtual void OnStartRace() {}
    virtual void OnEndRace() {}
    /// Puts objects on the markers of a section that has just been placed.
    virtual void SpawnOnLevelSection(const LevelSection& in_levelSection) = 0;
    virtual void RelocateToOrigin(Vec3 in_shiftOffset) = 0;
    /// Takes back what lies more than that distance behind the position.
    virtual void CleanUpFarFromPosition(Vec3 in_position, float in_cleanupDistance) = 0;

protected:
    [[nodiscard]] GameMode::AbstractGameMode& Mode() const { return *m_gameMode; }

private:
    Handle<GameMode::AbstractGameMode> m_gameMode;
};

} // namespace Tervallo::Game::Level
