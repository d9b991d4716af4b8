// A goal and its reward, as authored data.
#pragma once

#include "engine/content/Settings.h"

namespace Tervallo::Game {

enum class RewardType { None, Currency };
TERVALLO_ENUM_NAMES(RewardType, None, Currency)

struct GameAchievement {
    std::string Name;
    int Target = 0;
    // The member takes the enum's own name, so inside the struct the type must be written as
    // Game::RewardType.
    Game::RewardType RewardType = Game::RewardType::None;
    int Reward = 0;

    // With no keys set, a record keeps its defaults: target 0 and no reward.
    void Declare(Settings& in_settings) {
        in_settings.Optional("name", Name);
        in_settings.Optional("target", Target);
        in_settings.Optional("rewardType", RewardType);
        in_settings.Optional("reward", Reward);
    }
};

} // namespace Tervallo::Game
