// The mode's lifecycle and its race. Coins, score and letters are in GameModeWorld1EndlessProgress.cpp.
#include "modes/GameModeWorld1Endless.h"

#include "core/events/EventRouter.h"
#include "core/save/CoreSave.h"
#include "core/tween/CoreTween.h"
#include "course/BackgroundFactory.h"
#include "course/InGameTutorialDontDropEgg.h"
#include "course/LevelFactory.h"
#include "engine/content/Settings.h"
#include "engine/scene/Scene.h"
#include "game/GameEvents.h"
#include "game/GameSystem.h"
#include "game/skins/GameCarsDatabase.h"
#include "game/skins/GameColorsDatabase.h"
#include "game/skins/ParcelSkinsDatabase.h"
#include "modes/GameCameraModeEndless.h"
#include "modes/RaceTime.h"
#include "modes/WordCollectorSystem.h"
#include "services/PublisherWrapper.h"
#include "vehicle/GameCarController.h"
#include "vehicle/GameFXFactory.h"

namespace Tervallo::GameMode::Endless {
namespace {

using Core::EventRouter;
using Game::Audio::EnumAudioEvent;

/// Seconds in which the player sees what went wrong, before the game-over page opens.
constexpr float GAME_OVER_DELAY = 1;

} // namespace

void GameModeWorld1Endless::Declare(Settings& in_settings) {
    in_settings.Required("backgroundFactory", m_backgroundFactory);
    in_settings.Optional("levelSectionFactory", m_levelSectionFactory);
    in_settings.Required("wordCollectorSystem", m_wordCollectorSystem);
    in_settings.Required("gameColorsDatabase", m_gameColorsDatabase);
    in_settings.Required("gameCarsDatabase", m_gameCarsDatabase);
    in_settings.Required("parcelSkinsDatabase", m_parcelSkinsDatabase);
    in_settings.Required("tutorial", m_tutorial);
    in_settings.Required("fxFactory", m_fxFactory);
    in_settings.Required("gameCamera", m_gameCamera);
    in_settings.Optional("shiftOriginDistanceX", m_shiftOriginDistanceX);
    in_settings.Optional("gameServicesLeaderboardName", m_gameServicesLeaderboardName);
    in_settings.Optional("canSpawnedAfterSpawnedSectionsFTUE", m_canSpawnedAfterSpawnedSectionsFTUE);
    in_settings.Optional("canSpawnedAfterSpawnedSectionsMin", m_canSpawnedAfterSpawnedSectionsMin);
    in_settings.Optional("canSpawnedAfterSpawnedSectionsMax", m_canSpawnedAfterSpawnedSectionsMax);
}

int GameModeWorld1Endless::EnvironmentID() const {
    return m_gameColorsDatabase->ActiveGameColorsID();
}

Camera& GameModeWorld1Endless::Camera() const {
    return m_gameCamera->Camera();
}

// Each origin shift lowers the car's x, so the sum of the shifts is added back. Without a loaded
// mode there is no car to ask, hence the 0.
double GameModeWorld1Endless::DistanceFromSpawnPoint() const {
    return m_isLoaded ? m_TotalShiftX + CarPosition().x - CarSpawnPosition().x : 0;
}

void GameModeWorld1Endless::OnInitialize() {
    LoadData();
    m_gameColorsDatabase->Initialize();
    m_gameCarsDatabase->Initialize();
    m_parcelSkinsDatabase->Initialize();
    m_wordCollectorSystem->Initialize(*this);
    // Content may leave the level factory out, in which case it has to sit on this mode's own
    // node.
    if (!m_levelSectionFactory) {
        m_levelSectionFactory = &GetNode().Require<Game::Level::LevelFactory>();
    }
    m_levelSectionFactory->Initialize(*this);
    m_backgroundFactory->Initialize(*this);
    m_tutorial->Initialize();
    m_fxFactory->Initialize(*this);
    m_gameCamera->Initialize();
    m_gameCamera->GetNode().SetActive(false);
    // OnLoadGameMode does nothing until this is set, so it follows the setup of all the parts.
    m_isInitialized = true;
    EnterState(EnumState::Initialized);
}

void GameModeWorld1Endless::OnLoadGameMode() {
    // Loading twice would subscribe the effects a second time, so a repeated call is ignored.
    if (!m_isInitialized || m_isLoaded) {
        return;
    }
    // The colours have an index but no paint yet after Initialize, so the materials are brought in
    // line with the selections before anything is shown.
    m_gameColorsDatabase->UpdateGameMaterials();
    m_gameCarsDatabase->UpdateCarMaterials();
    m_parcelSkinsDatabase->UpdateParcelMaterials();
    m_levelSectionFactory->LevelObjectFactories_OnLoadGameMde();
    m_levelSectionFactory->LevelSections_OnLoadGameMode();
    m_backgroundFactory->InitSectionPositions();
    // Comes after the level sections, because the car's spawn point belongs to the start section.
    SpawnCarAndParcel();
    m_tutorial->OnLoadGameMode();
    m_fxFactory->SubscriveEvents();
    m_gameCamera->OnLoadGame();
    m_gameCamera->GetNode().SetActive(true);
    // The camera does not follow before the race starts, so the rig is put at the car by hand.
    m_gameCamera->SnapToPosition(CarPosition());
    m_isLoaded = true;
    EnterState(EnumState::ReadyToPlay);
}

void GameModeWorld1Endless::OnReloadGameMode() {
    // A running race has to end first; a reload is accepted from the game-over state and from
    // ReadyToPlay.
    if (!m_isLoaded || m_currentState == EnumState::Running) {
        return;
    }
    // Moves on to the next scheme in order and repaints at once.
    m_gameColorsDatabase->ChangeGameColors(false);
    m_levelSectionFactory->LevelObjectFactories_OnReloadGameMode();
    m_levelSectionFactory->LevelSections_OnReloadGameMode();
    m_backgroundFactory->InitSectionPositions();
    // Building both anew lets a car or an egg that was selected since the last race take effect.
    SpawnCarAndParcel();
    m_tutorial->OnReloadGameMode();
    m_gameCamera->OnReloadGame();
    m_gameCamera->SnapToPosition(CarPosition());
    EnterState(EnumState::ReadyToPlay);
}

void GameModeWorld1Endless::OnUnloadGameMode() {
    // Unlike a reload, an unload is accepted in the middle of a race.
    if (!m_isLoaded) {
        return;
    }
    // The clock may still run at RACE_TIME_SCALE if the race was cut short.
    GameClock().SetTimeScale(1);
    m_levelSectionFactory->LevelObjectFactories_OnUnloadGameMode();
    m_levelSectionFactory->LevelSections_OnUnloadGameMode();
    DestroyCarAndParcel();
    m_tutorial->OnUnloadGameMode();
    m_fxFactory->UnsubscriveEvents();
    m_gameCamera->OnUnloadGame();
    m_gameCamera->GetNode().SetActive(false);
    m_isLoaded = false;
    EnterState(EnumState::Unloaded);
}

void GameModeWorld1Endless::OnStartRace() {
    // A repeated start is dropped here, before it could count as another played game.
    if (m_currentState != EnumState::ReadyToPlay) {
        return;
    }
    // Raised before the event is sent, so the number reported includes this race.
    m_savedObject->IncrementPlayedGamesTotal();
    SaveData();
    PublisherWrapper::SendEventLevelRunStart(m_savedObject->PlayedGamesTotal(),
                                             m_gameCarsDatabase->SelectedSkin().Hash(),
                                             m_parcelSkinsDatabase->SelectedSkin().Hash(), GetCurrencyCoinsAmount());
    EventRouter::Global().RouteEvent(EnumAudioEvent::StartRace);
    GameClock().SetTimeScale(RACE_TIME_SCALE);
    m_levelSectionFactory->LevelObjectFactories_OnStartRace();
    m_playerCarController->OnStartRace();
    m_parcelController->OnStartRace();
    Node& trackPoint = m_playerCarController->TrackPositionPoint();
    m_tutorial->SetTargets(&trackPoint, &m_parcelController->GetNode());
    m_tutorial->OnStartRace();
    m_fxFactory->OnStartRace(&m_playerCarController->FXCollectCoinPoint());
    // The target is set first, as the camera measures speed from the position stored here.
    m_gameCamera->SetTarget(trackPoint);
    m_gameCamera->OnStartRace();
    EnterState(EnumState::Running);
}

void GameModeWorld1Endless::OnEndRace() {
    // Ends a race once, however many causes report it.
    if (m_currentState != EnumState::Running) {
        return;
    }
    EventRouter::Global().RouteEvent(Game::EnumGameEvent::OnGameOver);
    EventRouter::Global().RouteEvent(EnumAudioEvent::EndRace);
    // This state keeps the score, which the run-end event reads further down.
    EnterState(EnumState::GameOver);
    GameClock().SetTimeScale(1);
    m_levelSectionFactory->LevelObjectFactories_OnEndRace();
    m_playerCarController->OnEndRace();
    m_parcelController->OnEndRace();
    m_tutorial->OnEndRace();
    m_fxFactory->OnEndRace();
    m_gameCamera->OnEndRace();
    PublisherWrapper::SendEventLevelRunEnd(m_gameCarsDatabase->SelectedSkin().Hash(),
                                           m_parcelSkinsDatabase->SelectedSkin().Hash(), CurrentScore(), BestScore(),
                                           GetCurrencyCoinsAmount());
    // The race's games, coins, best score and letters are on the disk before its page shows, so that a crash, a kill
    // or a lost display costs at most the race being run.
    if (const Handle<Core::CoreSave> store = Core::CoreSave::Instance()) {
        store->Save();
    }
    // The call is given a plain function and holds no reference to this mode.
    Core::Tween::CoreTween::DelayedCall(GAME_OVER_DELAY, &Game::GameSystem::OnActiveGameModeEndRace);
}

// The one place where the state changes, so each change also drops a held accelerate button and
// sets whether the mode is updated.
void GameModeWorld1Endless::EnterState(EnumState in_state) {
    m_currentState = in_state;
    m_isAccelerateButtonPressed = false;
    // The game-over page still needs the score.
    if (in_state != EnumState::GameOver) {
        m_currentScore = 0;
    }
    // The update methods use the car without checking it, and it exists throughout a running race.
    SetEnabled(in_state == EnumState::Running);
}

void GameModeWorld1Endless::OnManagedUpdate(float /*in_dt*/) {
    m_playerCarController->SetInputAcceleratePressed(m_isAccelerateButtonPressed);
}

void GameModeWorld1Endless::OnManagedLateUpdate(float /*in_dt*/) {
    if (const float x = CarPosition().x; x > m_shiftOriginDistanceX) {
        // Adds the car's real x, not the threshold: with a threshold of 1000 and the car at 1005,
        // the total grows by 1005 and everything moves back by 1005. Small coordinates keep float
        // positions precise.
        m_TotalShiftX += x;
        RelocateToOrigin({-x, 0, 0});
    }
    // Read again, since a shift has just changed it.
    const Vec3 position = CarPosition();
    m_levelSectionFactory->OnManagedLateUpdate(position);
    m_backgroundFactory->OnManagedLateUpdate(position);
}

// All these parts have to move by the same offset in the same frame, or they would drift apart in
// the picture. A new part that keeps world positions needs a call here too.
void GameModeWorld1Endless::RelocateToOrigin(Vec3 in_shiftOffset) {
    m_gameCamera->OnOriginChanged(in_shiftOffset);
    m_levelSectionFactory->RelocateToOrigin(in_shiftOffset);
    m_backgroundFactory->RelocateToOrigin(in_shiftOffset);
    m_playerCarController->OnOriginRelocate(in_shiftOffset);
    m_parcelController->OnOriginRelocate(in_shiftOffset);
    // Or a landing's dust in the air would vanish from the picture, left a whole shift ahead of the car.
    m_fxFactory->OnOriginRelocate(in_shiftOffset);
}

void GameModeWorld1Endless::SpawnCarAndParcel() {
    // A reload arrives with the last race's car and egg still in place.
    DestroyCarAndParcel();
    m_TotalShiftX = 0;

    const Game::Car::GameCarData& carData = m_gameCarsDatabase->ActiveGameCarData();
    Node& car = carData.CarControllerPrefab().Instantiate(CarSpawnPosition(), Quat());
    m_playerCarController = &car.Require<Game::Car::GameCarController>();
    m_playerCarController->Initialize(*this, carData);

    // The egg starts at a point that the car provides, so the car has to be placed and initialised
    // first.
    const Vec3 parcelPosition = m_playerCarController->ParcelSpawnPoint().Position();
    m_parcelController = &m_parcelSkinsDatabase->ParcelPrefab().Instantiate(parcelPosition, Quat());
    m_parcelController->Initialize(*this);
}

void GameModeWorld1Endless::DestroyCarAndParcel() {
    // The member is cleared before the node is destroyed, so a second call finds null and does
    // nothing.
    if (const auto car = std::exchange(m_playerCarController, nullptr)) {
        car->GetNode().Destroy();
    }
    if (const auto parcel = std::exchange(m_parcelController, nullptr)) {
        parcel->GetNode().Destroy();
    }
}

Vec3 GameModeWorld1Endless::CarPosition() const {
    // Needs a spawned car, so callers run between SpawnCarAndParcel and DestroyCarAndParcel.
    return m_playerCarController->TrackPositionPoint().Position();
}

Vec3 GameModeWorld1Endless::CarSpawnPosition() const {
    return m_levelSectionFactory->StartLevelSection()->CarSpawnPoint()->Position();
}

} // namespace Tervallo::GameMode::Endless
