/*
 * Registers the game modes, switches between them and gives the pages static access to the active
 * one. OnCreate fills the dictionary of modes, then OnStart loads the start mode and shows the
 * main menu. The accessors find the active mode through s_instance and m_activeGameModeID, so they
 * need a created GameSystem and a loaded mode. The audio switch bypasses both and lives in the
 * save store.
 */
#include "game/GameSystem.h"

#include "core/save/CoreSave.h"
#include "core/ui/UISystem.h"
#include "engine/content/Settings.h"
#include "engine/input/Screen.h"
#include "engine/net/Network.h"
#include "engine/scene/Scene.h"
#include "game/skins/GameCarsDatabase.h"
#include "game/skins/GameColorsDatabase.h"
#include "game/skins/ParcelSkinsDatabase.h"

namespace Tervallo::Game {
namespace {

using GameMode::AbstractGameMode;
using GameMode::EnumGameMode;

constexpr std::string_view SAVE_KEY_IS_AUDIO_OFF = "KEY_IS_AUDIO_OFF";
constexpr int TARGET_FRAME_RATE = 60;

} // namespace

void GameSystem::Declare(Settings& in_settings) {
    in_settings.OptionalNotNegative("coinsAmountForRewardedVideoAds", m_coinsAmountForRewardedVideoAds);
    in_settings.Required("gameModes", m_gameModes);
    in_settings.Optional("startGameModeID", m_startGameModeID);
    in_settings.Required("uiSystem", m_uiSystem);
}

// The instance is published first because the static accessors read it. The pages are initialised
// when the modes are registered but none is active yet, so ActiveGameMode still throws at that
// point.
void GameSystem::OnCreate() {
    s_instance = this;
    InitializeGameModes();
    m_uiSystem->Initialize();
}

void GameSystem::OnStart() {
    ShowFPS = false;
    Service<Screen>().targetFrameRate = TARGET_FRAME_RATE;
    // A start mode that is not listed in gameModes is silently ignored here, which leaves no mode
    // active.
    LoadGameModeInternal(m_startGameModeID);
    ShowMainMenu();
}

void GameSystem::InitializeGameModes() {
    for (const Handle<AbstractGameMode>& mode : m_gameModes) {
        mode->Initialize();
        // A mode is asked for its ID after its Initialize. Emplace does not replace an existing
        // entry, so a duplicate ID is reported instead of dropping the second mode.
        if (!m_gameModesDictionary.emplace(mode->GameModeID(), mode).second) {
            throw std::logic_error("Two game modes are called " + std::string(EnumName(mode->GameModeID())));
        }
    }
}

void GameSystem::LoadGameMode(EnumGameMode in_newGameModeID) {
    s_instance->LoadGameModeInternal(in_newGameModeID);
}

void GameSystem::LoadGameModeInternal(EnumGameMode in_newGameModeID) {
    // An unknown mode or the one already active changes nothing: no unload, no reload and no
    // OnGameColorsChanged. Going from World1Endless to World2Endless unloads the first, moves the
    // ID, then loads the second.
    if (!m_gameModesDictionary.contains(in_newGameModeID) || in_newGameModeID == m_activeGameModeID) {
        return;
    }
    // On the first load the ID is still Undefined, and ActiveGameMode would throw.
    if (m_activeGameModeID != EnumGameMode::Undefined) {
        ActiveGameMode().UnloadGameMode();
    }
    // Active before it loads, since its colour scheme goes to the camera of the active mode.
    m_activeGameModeID = in_newGameModeID;
    ActiveGameMode().LoadGameMode();
    GameColorsHasChanged();
}

void GameSystem::GameColorsHasChanged() {
    // The materials are updated before the signal, so listeners already find the new colours on
    // them.
    ActiveGameColorsDatabase().UpdateGameMaterials();
    OnGameColorsChanged();
}

AbstractGameMode& GameSystem::ActiveGameMode() {
    const auto& modes = s_instance->m_gameModesDictionary;
    const auto found = modes.find(s_instance->m_activeGameModeID);
    if (found == modes.end()) {
        throw std::logic_error("No game mode is active");
    }
    return *found->second;
}

Skins::GameColorsDatabase& GameSystem::ActiveGameColorsDatabase() {
    return *Handle(ActiveGameMode().GameColorsDatabase());
}

Car::GameCarsDatabase& GameSystem::ActiveCarsDatabase() {
    return ActiveGameMode().CarsDatabase();
}

const Skins::CarSkinData& GameSystem::SelectedCarSkin() {
    return ActiveCarsDatabase().SelectedSkin();
}

Skins::ParcelSkinsDatabase& GameSystem::ActiveParcelSkinsDatabase() {
    return ActiveGameMode().ParcelSkinsDatabase();
}

const Skins::ParcelSkinData& GameSystem::SelectedParcelSkin() {
    return ActiveParcelSkinsDatabase().SelectedSkin();
}

EnumGameWorld GameSystem::CurrentGameWorld() {
    return ActiveGameMode().GameWorldID();
}

int GameSystem::CoinsAmountForRewardedVideoAds() {
    return s_instance->m_coinsAmountForRewardedVideoAds;
}

bool GameSystem::IsInternetAvailable() {
    return Service<Network>().IsReachable();
}

bool GameSystem::IsAudioOff() {
    // The stored flag is inverted: true means silent.
    return Core::CoreSave::Instance()->GetBool(SAVE_KEY_IS_AUDIO_OFF);
}

void GameSystem::SetAudioOn() {
    Core::CoreSave::Instance()->SaveBool(SAVE_KEY_IS_AUDIO_OFF, false);
}

void GameSystem::SetAudioOff() {
    Core::CoreSave::Instance()->SaveBool(SAVE_KEY_IS_AUDIO_OFF, true);
}

} // namespace Tervallo::Game
