// Puts a bumper on every bumper marker.
#pragma once

#include "course/PooledLevelObjectFactory.h"
#include "course/objects/LevelObjectVerticalBumper.h"

namespace Tervallo::Game::Level {

class LevelObjectVerticalBumperFactory final : public SinglePoolFactory<LevelObjectVerticalBumper, 15> {
public:
    void SpawnOnLevelSection(const LevelSection& in_levelSection) override;
    /// Uses at most that many of the markers, chosen at random: differently in every run, whatever the game's seed.
    void SpawnOnLevelSection(const LevelSection& in_levelSection, int in_spawnCountMax);
};

} // namespace Tervallo::Game::Level
