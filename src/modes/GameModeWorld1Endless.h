// The playable mode: an endless race through world one. It conducts the course, the background, the hint, the effects
// and the camera, owns the car and the egg, and keeps the player's record. Lifecycle calls out of turn are ignored.
//
// To keep floats exact on an endless road, the whole world is moved back whenever the car passes shiftOriginDistanceX.
#pragma once

#include "core/save/SavedRecord.h"
#include "game/AbstractGameMode.h"

namespace Tervallo::Game {
class WordCollectorSystem;
namespace Car {
class GameCarController;
}
namespace FX {
class GameFXFactory;
}
namespace Level {
class BackgroundFactory;
class InGameTutorialDontDropEgg;
class LevelFactory;
} // namespace Level
namespace Parcel {
class GameParcel;
}
} // namespace Tervallo::Game

namespace Tervallo::GameMode::Endless {

class GameCameraModeEndless;

class GameModeWorld1Endless final : public AbstractGameMode {
public:
    enum class EnumState { Unloaded, Initialized, Loaded, ReadyToPlay, Running, GameOver };

    /// The counts stop at the limits of an int. The balance may be negative: whoever charges checks the price.
    class SavedData final : public Core::SavedRecord {
    public:
        [[nodiscard]] int PlayedGamesTotal() const { return m_playedGamesTotal; }
        void IncrementPlayedGamesTotal();
        [[nodiscard]] int CurrencyCoins() const { return m_currencyCoins; }
        void SetCurrencyCoins(int in_coinsAmount) { m_currencyCoins = in_coinsAmount; }
        void AddCurrencyCoins(int in_coinsAmount);
        void SubstractCurrencyCoins(int in_coinsAmount);
        void RemoveCurrencyCoins(int in_coinsAmount) { SubstractCurrencyCoins(in_coinsAmount); }
        [[nodiscard]] int BestScore() const { return m_bestScore; }
        /// Only ever raises it, unless forced.
        void SetBestScore(int in_bestScore, bool in_force);
        void DumpToConsole() const {}

    private:
        [[nodiscard]] std::vector<Core::SavedField> Fields() override;

        int m_playedGamesTotal = 0;
        int m_currencyCoins = 0;
        int m_bestScore = 0;
    };

    static constexpr const char* KEY_SAVED_OBJECT = "SAVE_ENDLESS_WORLD_1";

    void Declare(Settings& in_settings) override;

    [[nodiscard]] EnumState CurrentState() const { return m_currentState; }
    /// Changes to it are stored with the mode's next save.
    [[nodiscard]] SavedData& GetSavedData() { return *m_savedObject; }
    /// How far the car is from its spawn point along x, across origin shifts.
    [[nodiscard]] double DistanceFromSpawnPoint() const;

    [[nodiscard]] bool IsInitialized() const override { return m_isInitialized; }
    [[nodiscard]] EnumGameMode GameModeID() const override { return EnumGameMode::World1Endless; }
    [[nodiscard]] EnumGameWorld GameWorldID() const override { return EnumGameWorld::World1; }
    [[nodiscard]] int EnvironmentID() const override;
    [[nodiscard]] Game::Skins::GameColorsDatabase* GameColorsDatabase() const override { return m_gameColorsDatabase; }
    [[nodiscard]] Game::Car::GameCarsDatabase& CarsDatabase() const override { return *m_gameCarsDatabase; }
    [[nodiscard]] Game::Skins::ParcelSkinsDatabase& ParcelSkinsDatabase() const override {
        return *m_parcelSkinsDatabase;
    }
    [[nodiscard]] Engine::Camera& Camera() const override;

    void OnManagedFixedUpdate(float /*in_dt*/) override {}
    void OnManagedUpdate(float in_dt) override;
    void OnManagedLateUpdate(float in_dt) override;
    void UserPressedButtonAccelerate(bool in_isPressed) override { m_isAccelerateButtonPressed = in_isPressed; }
    void OnUserClickQuitGameModeButton() override { OnEndRace(); }

    [[nodiscard]] int GetCurrencyCoinsAmount() const override { return m_savedObject->CurrencyCoins(); }
    void AddCurrencyCoinsAmount(int in_amount) override;
    void SubstractCurrencyCoinsAmount(int in_amount) override;
    void SetCurrencyCoinsAmount(int in_amount) override;
    void OnCoinCollected(const std::optional<Game::CoinCollectInfo>& in_coinCollectInfo) override;

    void OnScoreTriggered(const std::optional<Game::ScoreTriggerInfo>& in_scoreTriggerInfo) override;
    [[nodiscard]] int CurrentScore() const override { return m_currentScore; }
    [[nodiscard]] int BestScore() const override { return m_savedObject->BestScore(); }
    [[nodiscard]] std::string GameServicesLeaderboardName() const override { return m_gameServicesLeaderboardName; }

    [[nodiscard]] bool CanSpawnWordCharacter() override;
    bool GetWordCharacter(char32_t& out_char) const override;
    void OnWordCharacterCollected(const Game::WordCharacterInfo& in_wordLetterInfo) override;
    [[nodiscard]] std::optional<Game::WordCollectorInfo> GetWordCollectorInfo() const override;
    void ValidateWordClaiming() override;

private:
    static constexpr int NOT_DRAWN = -1;

    /// After the race page, so that the pedal reaches the wheels in the frame of the press; and before everything that
    /// follows the car, so that it all sees the world after an origin shift.
    [[nodiscard]] int ExecutionOrder() const override { return -1; }

    void OnInitialize() override;
    void OnLoadGameMode() override;
    void OnUnloadGameMode() override;
    void OnReloadGameMode() override;
    void OnStartRace() override;
    void OnEndRace() override;

    void SpawnCarAndParcel();
    void DestroyCarAndParcel();
    void EnterState(EnumState in_state);
    [[nodiscard]] Vec3 CarPosition() const;
    [[nodiscard]] Vec3 CarSpawnPosition() const;
    void RelocateToOrigin(Vec3 in_shiftOffset);

    void LoadData();
    void SaveData() const;
    void OnCoinBalanceChanged() const;

    Handle<Game::Level::BackgroundFactory> m_backgroundFactory;
    Handle<Game::Level::LevelFactory> m_levelSectionFactory;
    Handle<Game::WordCollectorSystem> m_wordCollectorSystem;
    Game::Skins::GameColorsDatabase* m_gameColorsDatabase = nullptr;
    Game::Car::GameCarsDatabase* m_gameCarsDatabase = nullptr;
    Game::Skins::ParcelSkinsDatabase* m_parcelSkinsDatabase = nullptr;
    Handle<Game::Level::InGameTutorialDontDropEgg> m_tutorial;
    Handle<Game::FX::GameFXFactory> m_fxFactory;
    Handle<GameCameraModeEndless> m_gameCamera;

    EnumState m_currentState = EnumState::Unloaded;
    bool m_isInitialized = false;
    bool m_isLoaded = false;
    float m_shiftOriginDistanceX = 100;
    double m_TotalShiftX = 0;

    Handle<Game::Car::GameCarController> m_playerCarController;
    Handle<Game::Parcel::GameParcel> m_parcelController;
    bool m_isAccelerateButtonPressed = false;

    std::shared_ptr<SavedData> m_savedObject = std::make_shared<SavedData>(); ///< Shared with the save store.
    int m_currentScore = 0;
    std::string m_gameServicesLeaderboardName = "NotDefined";

    /// How many sections come before the first one with a letter: until a word has been claimed, and from then on.
    int m_canSpawnedAfterSpawnedSectionsFTUE = 2;
    int m_canSpawnedAfterSpawnedSectionsMin = 4;
    int m_canSpawnedAfterSpawnedSectionsMax = 6; ///< Itself never drawn.
    int m_canSpawnedAfterSpawnedSectionCount = NOT_DRAWN;
};

TERVALLO_ENUM_NAMES(GameModeWorld1Endless::EnumState, Unloaded, Initialized, Loaded, ReadyToPlay, Running, GameOver)

} // namespace Tervallo::GameMode::Endless
