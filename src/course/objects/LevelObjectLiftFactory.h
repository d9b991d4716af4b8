// Puts a lift on every lift marker.
#pragma once

#include "course/PooledLevelObjectFactory.h"
#include "course/objects/LevelObjectLift.h"

namespace Tervallo::Game::LevelObject {

class LevelObjectLiftFactory final : public Level::SinglePoolFactory<Level::LevelObjectLift, 15> {
public:
    void SpawnOnLevelSection(const Level::LevelSection& in_levelSection) override {
        PlaceOnEach(in_levelSection.LiftSpawnDataList());
    }
};

} // namespace Tervallo::Game::LevelObject
