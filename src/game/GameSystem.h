// The root of the game: it starts the game modes and the pages, and is the way from a page to the active mode.
//
// Settings: gameModes, startGameModeID, uiSystem, coinsAmountForRewardedVideoAds.
#pragma once

#include "engine/base/Callback.h"
#include "game/AbstractGameMode.h"

#include <map>

namespace Tervallo::Core::UI {
class UISystem;
}

namespace Tervallo::Game {

namespace Skins {
class CarSkinData;
class ParcelSkinData;
} // namespace Skins

class GameSystem final : public Component {
public:
    /// Raised when a mode has been loaded and its colour scheme applied.
    static inline Signal<> OnGameColorsChanged;
    static inline bool ShowFPS = false;

    void Declare(Settings& in_settings) override;

    /// This and the accessors built on it throw while no mode is active.
    [[nodiscard]] static GameMode::AbstractGameMode& ActiveGameMode();
    [[nodiscard]] static Skins::GameColorsDatabase& ActiveGameColorsDatabase();
    [[nodiscard]] static Car::GameCarsDatabase& ActiveCarsDatabase();
    [[nodiscard]] static const Skins::CarSkinData& SelectedCarSkin();
    [[nodiscard]] static Skins::ParcelSkinsDatabase& ActiveParcelSkinsDatabase();
    [[nodiscard]] static const Skins::ParcelSkinData& SelectedParcelSkin();
    [[nodiscard]] static EnumGameWorld CurrentGameWorld();
    static void LoadGameMode(GameMode::EnumGameMode in_newGameModeID);

    [[nodiscard]] static int CoinsAmountForRewardedVideoAds();
    [[nodiscard]] static bool IsInternetAvailable();

    /// These three need the save store, but no GameSystem in the scene.
    [[nodiscard]] static bool IsAudioOff();
    static void SetAudioOn();
    static void SetAudioOff();

    // The page transitions, like ShowMainMenu, are defined beside the pages, which this layer does not know.
    static void OnMainMenuStartRace();
    static void OnActiveGameModeEndRace();

private:
    static void ShowMainMenu();

    [[nodiscard]] int ExecutionOrder() const override { return -5; }
    void OnCreate() override;
    void OnStart() override;

    void InitializeGameModes();
    void LoadGameModeInternal(GameMode::EnumGameMode in_newGameModeID);
    static void GameColorsHasChanged();

    static inline Handle<GameSystem> s_instance;

    int m_coinsAmountForRewardedVideoAds = 100;
    std::vector<Handle<GameMode::AbstractGameMode>> m_gameModes;
    GameMode::EnumGameMode m_startGameModeID = GameMode::EnumGameMode::World1Endless;
    std::map<GameMode::EnumGameMode, Handle<GameMode::AbstractGameMode>> m_gameModesDictionary;
    GameMode::EnumGameMode m_activeGameModeID = GameMode::EnumGameMode::Undefined;
    Handle<Core::UI::UISystem> m_uiSystem;
};

} // namespace Tervallo::Game
