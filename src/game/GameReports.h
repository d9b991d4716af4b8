// The records that pass between a game mode and the course or the pages. The classes that make them know them by the
// same names.
#pragma once

#include "engine/math/Color.h"

#include <string>

namespace Tervallo::Game {

struct CoinCollectInfo {
    int CurrencyValue = 0;
    Vec3 Position{}; ///< In the world; zero for coins that a page pays out.
};

struct ScoreTriggerInfo {
    int ScoreNumber = 0;
};

struct WordCharacterInfo {
    char32_t WordCharacter = 0;
};

/// The progress on the bonus word. The texts are UTF-8, and all empty when there is no word.
struct WordCollectorInfo {
    std::string CollectedCharacters;
    std::string RemainingCharacters;
    std::string Word;
    Color ActiveColor;
    Color InactiveColor;
    int RewardedCoins = 0;
};

} // namespace Tervallo::Game
