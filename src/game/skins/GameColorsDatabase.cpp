/*
 * Keeps the index of the active colour scheme and paints that scheme's colours into the shared
 * materials and the camera's background. ChangeGameColors picks an index and hands it to
 * SetActiveGameColorsID, which checks the range and repaints. Initialize sets the index without
 * painting, so UpdateGameMaterials has to be called before the first scheme shows.
 */
#include "game/skins/GameColorsDatabase.h"

#include "engine/content/Settings.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/scene/Scene.h"
#include "game/GameSystem.h"

namespace Tervallo::Game::Skins {

void GameColorsDatabase::Declare(Settings& in_settings) {
    in_settings.Required("scoreTriggerMaterial", m_scoreTriggerMaterial);
    in_settings.Required("groundGradientMaterial", m_groundGradientMaterial);
    in_settings.Required("iceMaterial", m_iceMaterial);
    in_settings.Required("rampMaterial", m_rampMaterial);
    in_settings.Required("obstacleMaterial", m_obstacleMaterial);
    in_settings.Required("gameColorSchemeDatas", GameColorSchemeDatas);
    in_settings.Check(!GameColorSchemeDatas.empty(), "gameColorSchemeDatas", "needs at least one scheme");
}

void GameColorsDatabase::Initialize() {
    // The exchange raises the flag and returns its old value, so a second Initialize leaves the
    // current scheme alone.
    if (!std::exchange(m_isInitialized, true)) {
        m_activeGameColorsID = 0;
    }
}

const GameColorsData& GameColorsDatabase::ActiveGameColorsData() const {
    return GameColorSchemeDatas.at(static_cast<std::size_t>(m_activeGameColorsID));
}

void GameColorsDatabase::SetActiveGameColorsID(int in_id) {
    if (in_id < 0 || in_id >= std::ssize(GameColorSchemeDatas)) {
        throw std::out_of_range("There is no colour scheme " + std::to_string(in_id));
    }
    // The index goes in first because UpdateGameMaterials looks the scheme up through it.
    m_activeGameColorsID = in_id;
    UpdateGameMaterials();
}

void GameColorsDatabase::ChangeGameColors(bool in_random) {
    const int count = static_cast<int>(GameColorSchemeDatas.size());
    if (count < 2) {
        // A single scheme is still applied again; an empty list ends in the exception.
        SetActiveGameColorsID(0);
    } else {
        // In sequence, three schemes run 0, 1, 2 and then (2 + 1) % 3 = 0 again.
        SetActiveGameColorsID(in_random ? GameRandom().Range(0, count) : (m_activeGameColorsID + 1) % count);
    }
}

void GameColorsDatabase::UpdateGameMaterials() {
    const GameColorsData& scheme = ActiveGameColorsData();
    m_scoreTriggerMaterial->SetColor("_Color", scheme.CheckpointColor);
    m_groundGradientMaterial->SetColor("_GradientTopColor", scheme.GroundGradientTopColor);
    m_groundGradientMaterial->SetColor("_GradientBottomColor", scheme.GroundGradientBottomColor);
    m_iceMaterial->SetColor("_Color", scheme.IceColor);
    m_rampMaterial->SetColor("_Color", scheme.RampColor);
    m_obstacleMaterial->SetColor("_Color", scheme.ObstacleColor);
    GameSystem::ActiveGameMode().Camera().SetBackgroundColor(scheme.GameCameraBackgroundColor);
}

} // namespace Tervallo::Game::Skins
