/*
 * Matches plank markers to pools by length and gives each placed plank the crumbling time of its
 * section.
 */
#include "course/objects/LevelObjectCrumblePlankFactory.h"

#include <algorithm>

namespace Tervallo::Game::LevelObject {

void CrumblePlankPool::Declare(Settings& settings) {
    settings.Optional("plankType", PlankType);
    LevelObjectPool::Declare(settings);
}

void LevelObjectCrumblePlankFactory::Declare(Settings& settings) {
    // No pool exists by default, so without this setting no plank is placed.
    settings.Optional("pools", m_pools);
}

void LevelObjectCrumblePlankFactory::SpawnOnLevelSection(const Level::LevelSection& in_levelSection) {
    for (const auto& marker : in_levelSection.CrumblePlankSpawnDataList()) {
        const auto pool = std::find_if(m_pools.begin(), m_pools.end(), [&](const CrumblePlankPool& candidate) {
            return candidate.PlankType == marker->PlankType;
        });
        if (pool != m_pools.end()) {
            // Set anew at each placement, because a pooled plank still carries the duration of the
            // section it served before.
            pool->Place(Mode(), *this, marker->GetNode())
                .SetCrumblingDuration(in_levelSection.PlankCrumblingDuration());
        }
    }
}

} // namespace Tervallo::Game::LevelObject
