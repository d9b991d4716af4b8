// A game mode that notes down what is reported to it.
#pragma once

#include "modes/PartialGameMode.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Tervallo::Testing {

// A test sets `environment` and `lettersToPlace` to steer what the mode answers, and reads the
// other public fields to see what was reported.
class RecordingMode final : public GameMode::PartialGameMode {
public:
    int environment = 0;
    std::u32string lettersToPlace;
    int coins = 0;
    std::vector<int> scores;
    std::u32string lettersCollected;
    int racesEnded = 0;

    int EnvironmentID() const override { return environment; }
    void OnCoinCollected(const std::optional<Game::CoinCollectInfo>& in_info) override {
        // Reading an empty info would be undefined, so it fails the test and leaves the total as
        // it was.
        if (!in_info) {
            ADD_FAILURE() << "a coin was reported without what it is worth";
            return;
        }
        coins += in_info->CurrencyValue;
    }
    void OnScoreTriggered(const std::optional<Game::ScoreTriggerInfo>& in_info) override {
        if (!in_info) {
            ADD_FAILURE() << "a gate was reported without its number";
            return;
        }
        scores.push_back(in_info->ScoreNumber);
    }
    bool CanSpawnWordCharacter() override { return true; }
    // The number of letters collected is the index of the next. With AB to place and one collected
    // it gives B and true; with both collected it gives the null character that ends the string,
    // and false. More letters than were to be placed must not be collected, as the index would
    // then lie outside the string.
    bool GetWordCharacter(char32_t& out_char) const override {
        out_char = lettersToPlace[lettersCollected.size()];
        return lettersCollected.size() < lettersToPlace.size();
    }
    void OnWordCharacterCollected(const Game::WordCharacterInfo& in_info) override {
        lettersCollected += in_info.WordCharacter;
    }

private:
    // Ready from the start, since OnInitialize has nothing to do.
    bool IsInitialized() const override { return true; }
    // Here and below, NotImplemented stands where there is no sensible value to return, while the
    // queries that can answer with nothing return null or empty.
    GameMode::EnumGameMode GameModeID() const override { NotImplemented(__func__); }
    EnumGameWorld GameWorldID() const override { NotImplemented(__func__); }
    Game::Skins::GameColorsDatabase* GameColorsDatabase() const override { return nullptr; }
    std::optional<Game::WordCollectorInfo> GetWordCollectorInfo() const override { return {}; }
    Engine::Camera& Camera() const override { NotImplemented(__func__); }
    void OnUserClickQuitGameModeButton() override {}
    void OnInitialize() override {}
    void OnLoadGameMode() override {}
    void OnUnloadGameMode() override {}
    void OnStartRace() override {}
    void OnEndRace() override { ++racesEnded; }
};

} // namespace Tervallo::Testing
