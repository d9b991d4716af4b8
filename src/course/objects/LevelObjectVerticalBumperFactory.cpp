/*
 * Places bumpers on all of a section's markers, or on a random few of them.
 */
#include "course/objects/LevelObjectVerticalBumperFactory.h"

#include <algorithm>
#include <chrono>
#include <random>

namespace Tervallo::Game::Level {

void LevelObjectVerticalBumperFactory::SpawnOnLevelSection(const LevelSection& in_levelSection) {
    PlaceOnEach(in_levelSection.VerticalBumperSpawnDataList());
}

void LevelObjectVerticalBumperFactory::SpawnOnLevelSection(const LevelSection& in_levelSection, int in_spawnCountMax) {
    // This is a copy, so shuffling and cutting it leave the section's own list as it was.
    auto markers = in_levelSection.VerticalBumperSpawnDataList();
    std::mt19937_64 generator(std::chrono::steady_clock::now().time_since_epoch().count());
    std::shuffle(markers.begin(), markers.end(), generator);
    // The clamp keeps resize from adding empty entries: of 6 markers, a maximum of 20 uses 6, and
    // a negative one uses none.
    markers.resize(std::clamp(in_spawnCountMax, 0, static_cast<int>(markers.size())));
    PlaceOnEach(markers);
}

} // namespace Tervallo::Game::Level
