// The base of the modes that keep no record. They ignore what happens on the course, and answer a question about skins,
// coins, scores or the bonus word with a not-implemented error.
#pragma once

#include "game/AbstractGameMode.h"

#include <stdexcept>

namespace Tervallo::GameMode {

class NotImplementedError final : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

class PartialGameMode : public AbstractGameMode {
public:
    [[nodiscard]] Game::Car::GameCarsDatabase& CarsDatabase() const override { NotImplemented(__func__); }
    [[nodiscard]] Game::Skins::ParcelSkinsDatabase& ParcelSkinsDatabase() const override { NotImplemented(__func__); }
    [[nodiscard]] int GetCurrencyCoinsAmount() const override { NotImplemented(__func__); }
    void AddCurrencyCoinsAmount(int /*in_amount*/) override { NotImplemented(__func__); }
    void SubstractCurrencyCoinsAmount(int /*in_amount*/) override { NotImplemented(__func__); }
    void SetCurrencyCoinsAmount(int /*in_amount*/) override { NotImplemented(__func__); }
    bool GetWordCharacter(char32_t& /*out_char*/) const override { NotImplemented(__func__); }
    void ValidateWordClaiming() override { NotImplemented(__func__); }
    [[nodiscard]] int CurrentScore() const override { NotImplemented(__func__); }
    [[nodiscard]] int BestScore() const override { NotImplemented(__func__); }
    [[nodiscard]] std::string GameServicesLeaderboardName() const override { NotImplemented(__func__); }

    void OnManagedFixedUpdate(float /*in_dt*/) override {}
    void OnManagedUpdate(float /*in_dt*/) override {}
    void OnManagedLateUpdate(float /*in_dt*/) override {}
    void OnCoinCollected(const std::optional<Game::CoinCollectInfo>& /*in_coinCollectInfo*/) override {}
    void OnScoreTriggered(const std::optional<Game::ScoreTriggerInfo>& /*in_scoreTriggerInfo*/) override {}
    [[nodiscard]] bool CanSpawnWordCharacter() override { return false; }
    void OnWordCharacterCollected(const Game::WordCharacterInfo& /*in_wordLetterInfo*/) override {}
    void UserPressedButtonAccelerate(bool /*in_isPressed*/) override {}

protected:
    void OnReloadGameMode() override {}
    void OnEndRace() override {}

    [[noreturn]] void NotImplemented(const char* in_operation) const {
        throw NotImplementedError(TypeName(typeid(*this)) + "." + in_operation + " is not implemented");
    }
};

} // namespace Tervallo::GameMode
