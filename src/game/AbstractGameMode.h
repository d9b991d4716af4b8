// One way of playing, and the only face that it shows to the course, the car and the pages.
//
//   Initialize, LoadGameMode, then again and again StartRace, EndRace, ReloadGameMode; UnloadGameMode at a switch.
//
// An operation that a mode does not support throws.
#pragma once

#include "engine/scene/Component.h"
#include "game/EnumGameMode.h"
#include "game/GameReports.h"

namespace Tervallo::inline Engine {
class Camera;
}
namespace Tervallo::Game::Car {
class GameCarsDatabase;
}
namespace Tervallo::Game::Skins {
class GameColorsDatabase;
class ParcelSkinsDatabase;
} // namespace Tervallo::Game::Skins

namespace Tervallo::GameMode {

class AbstractGameMode : public Component {
public:
    void Initialize() { OnInitialize(); }
    void LoadGameMode() { OnLoadGameMode(); }
    void UnloadGameMode() { OnUnloadGameMode(); }
    void ReloadGameMode() { OnReloadGameMode(); }
    void StartRace() { OnStartRace(); }
    void EndRace() { OnEndRace(); }
    void UserClickQuitGameButton() { OnUserClickQuitGameModeButton(); }

    [[nodiscard]] virtual bool IsInitialized() const = 0;
    [[nodiscard]] virtual EnumGameMode GameModeID() const = 0;
    [[nodiscard]] virtual EnumGameWorld GameWorldID() const = 0;
    /// The index of the active colour scheme, which also picks the scenery.
    [[nodiscard]] virtual int EnvironmentID() const = 0;
    /// Null in a mode without colour schemes.
    [[nodiscard]] virtual Game::Skins::GameColorsDatabase* GameColorsDatabase() const = 0;
    [[nodiscard]] virtual Game::Car::GameCarsDatabase& CarsDatabase() const = 0;
    [[nodiscard]] virtual Game::Skins::ParcelSkinsDatabase& ParcelSkinsDatabase() const = 0;

    /// Called while the mode is enabled, with scaled seconds.
    virtual void OnManagedFixedUpdate(float in_dt) = 0;
    virtual void OnManagedUpdate(float in_dt) = 0;
    virtual void OnManagedLateUpdate(float in_dt) = 0;

    [[nodiscard]] virtual int GetCurrencyCoinsAmount() const = 0;
    virtual void AddCurrencyCoinsAmount(int in_amount) = 0;
    virtual void SubstractCurrencyCoinsAmount(int in_amount) = 0;
    virtual void SetCurrencyCoinsAmount(int in_amount) = 0;
    virtual void OnCoinCollected(const std::optional<Game::CoinCollectInfo>& in_coinCollectInfo) = 0;
    virtual void OnScoreTriggered(const std::optional<Game::ScoreTriggerInfo>& in_scoreTriggerInfo) = 0;

    /// May a bonus letter be placed on the section that is being spawned?
    [[nodiscard]] virtual bool CanSpawnWordCharacter() = 0;
    /// The next letter to place; false when there is none.
    virtual bool GetWordCharacter(char32_t& out_char) const = 0;
    virtual void OnWordCharacterCollected(const Game::WordCharacterInfo& in_wordLetterInfo) = 0;
    [[nodiscard]] virtual std::optional<Game::WordCollectorInfo> GetWordCollectorInfo() const = 0;
    /// The word's reward has been paid: on to the next word.
    virtual void ValidateWordClaiming() = 0;

    [[nodiscard]] virtual Engine::Camera& Camera() const = 0;
    /// Of the running race, or of the last one.
    [[nodiscard]] virtual int CurrentScore() const = 0;
    [[nodiscard]] virtual int BestScore() const = 0;
    [[nodiscard]] virtual std::string GameServicesLeaderboardName() const = 0;

    virtual void UserPressedButtonAccelerate(bool in_isPressed) = 0;
    virtual void OnUserClickQuitGameModeButton() = 0;

protected:
    virtual void OnInitialize() = 0;
    virtual void OnLoadGameMode() = 0;
    virtual void OnUnloadGameMode() = 0;
    virtual void OnReloadGameMode() = 0;
    virtual void OnStartRace() = 0;
    virtual void OnEndRace() = 0;

    /// A mode enables itself for as long as it needs its frame hooks.
    void OnCreate() override { SetEnabled(false); }

private:
    void OnPhysicsStep(float in_step) override { OnManagedFixedUpdate(in_step); }
    void OnFrame(float in_deltaTime) override { OnManagedUpdate(in_deltaTime); }
    void OnAfterFrame(float in_deltaTime) override { OnManagedLateUpdate(in_deltaTime); }
};

} // namespace Tervallo::GameMode
