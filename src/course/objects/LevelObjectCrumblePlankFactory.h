// Puts a plank on every plank marker, from the pool of the length that the marker asks for.
#pragma once

#include "course/PooledLevelObjectFactory.h"
#include "course/objects/LevelObjectCrumblePlank.h"

namespace Tervallo::Game::LevelObject {

/// The planks of one length.
struct CrumblePlankPool : Level::LevelObjectPool<LevelObjectCrumblePlank> {
    static constexpr int DEFAULT_POOL_SIZE = 20;

    CrumblePlankPool() : LevelObjectPool(DEFAULT_POOL_SIZE) {}
    void Declare(Settings& settings);

    EnumCrumblePlankType PlankType = EnumCrumblePlankType::Length_1m;
};

class LevelObjectCrumblePlankFactory final : public Level::PooledLevelObjectFactory<CrumblePlankPool> {
public:
    using CrumblePlankPool = Game::LevelObject::CrumblePlankPool;

    void Declare(Settings& settings) override;

    /// The first pool of a length serves it. A marker whose length has no pool stays empty.
    void SpawnOnLevelSection(const Level::LevelSection& in_levelSection) override;
};

} // namespace Tervallo::Game::LevelObject
