// Puts gates on the sections' gate markers, and numbers them along the course, from 1 in each race.
#pragma once

#include "course/PooledLevelObjectFactory.h"
#include "course/objects/LevelObjectScoreTrigger.h"

namespace Tervallo::Game::Level {

class LevelObjectScoreTriggerFactory final : public SinglePoolFactory<LevelObjectScoreTrigger, 5> {
public:
    /// Which markers of a section get a gate: one of them, or each.
    enum class EnumSpawnRule { Random, All };

    void Declare(Settings& settings) override;

    void OnStartRace() override { m_currentSpawnedScore = 1; }
    void OnEndRace() override;
    void SpawnOnLevelSection(const LevelSection& in_levelSection) override;

private:
    void PlaceNextGate(const LevelObjectSpawnData& in_marker);

    EnumSpawnRule m_spawnRule = EnumSpawnRule::Random;
    int m_currentSpawnedScore = 0;
};

TERVALLO_ENUM_NAMES(LevelObjectScoreTriggerFactory::EnumSpawnRule, Random, All)

} // namespace Tervallo::Game::Level
