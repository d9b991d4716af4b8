/*
 * Reads a plank marker's length, which is Length_1m unless the settings give another.
 */
#include "course/LevelObjectSpawnData.h"

#include "engine/content/Settings.h"

namespace Tervallo::Game::LevelObject {

void LevelObjectCrumblePlankSpawnData::Declare(Settings& settings) {
    settings.Optional("plankType", PlankType);
}

} // namespace Tervallo::Game::LevelObject
