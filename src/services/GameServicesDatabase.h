// Maps the game's names for its leaderboards and achievements to the identifiers of the platforms.
#pragma once

#include "engine/content/Asset.h"

#include <string>

namespace Tervallo::Core {

struct Leaderboard {
    void Declare(Settings& in_settings);

    std::string Name;
    std::string AppleID;
    std::string GoogleID;
};

struct Achievement {
    void Declare(Settings& in_settings);

    std::string Name;
    std::string AppleID;
    std::string GoogleID;
    bool IsComplete = false;
};

class GameServicesDatabase final : public Asset {
public:
    void Declare(Settings& in_settings) override;

    std::string GoogleAppID;
    std::vector<Leaderboard> Leaderboards;
    std::vector<Achievement> Achievements;
};

} // namespace Tervallo::Core
