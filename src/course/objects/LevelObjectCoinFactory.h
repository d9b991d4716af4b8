// Puts a coin on every coin marker.
#pragma once

#include "course/PooledLevelObjectFactory.h"
#include "course/objects/LevelObjectCoin.h"

namespace Tervallo::Game::Level {

class LevelObjectCoinFactory final : public SinglePoolFactory<LevelObjectCoin, 50> {
public:
    // One coin for each marker, all out of the single pool that the base class sets up.
    void SpawnOnLevelSection(const LevelSection& in_levelSection) override {
        PlaceOnEach(in_levelSection.CoinSpawnDataList());
    }

    // The coins stay placed as ghosts until clean-up or a reload takes them back.
    void OnEndRace() override {
        ForEachActiveObject([](LevelObjectCoin& coin) { coin.OnEndRace(); });
    }

    void ReturnToPool(LevelObjectCoin& in_coin) { Return(in_coin); }
};

} // namespace Tervallo::Game::Level
