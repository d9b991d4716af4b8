/*
 * Switches the camera's node on when the mode loads and off when it unloads, and logs some of the
 * steps in between. Declare has to fill the camera and the colours first, because the other
 * methods work through them.
 */
#include "modes/GameModeWorld2Endless.h"

#include "engine/base/Log.h"
#include "engine/content/Settings.h"
#include "game/skins/GameColorsDatabase.h"
#include "modes/GameCameraModeEndless.h"

namespace Tervallo::GameMode::Endless {

void GameModeWorld2Endless::Declare(Settings& in_settings) {
    in_settings.Required("gameColorsDatabase", m_gameColorsDatabase);
    in_settings.Required("gameCamera", m_gameCamera);
}

int GameModeWorld2Endless::EnvironmentID() const {
    // The active colour set decides the environment, so the two ids are the same number.
    return m_gameColorsDatabase->ActiveGameColorsID();
}

Camera& GameModeWorld2Endless::Camera() const {
    return m_gameCamera->Camera();
}

void GameModeWorld2Endless::OnInitialize() {
    LogStep(" OnInitialize ()");
    // Unloading does not clear this.
    m_isInitialized = true;
}

void GameModeWorld2Endless::OnLoadGameMode() {
    m_gameCamera->GetNode().SetActive(true);
}

void GameModeWorld2Endless::OnUnloadGameMode() {
    LogStep(" OnUnloadGameMode ()");
    m_gameCamera->GetNode().SetActive(false);
}

void GameModeWorld2Endless::LogStep(std::string_view in_step) const {
    Log::Info("{}{}", EnumName(GameModeID()), in_step);
}

} // namespace Tervallo::GameMode::Endless
