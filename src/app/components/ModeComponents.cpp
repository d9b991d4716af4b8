/*
 * Registers the endless modes of both worlds with their camera, the word collector, the audio
 * listeners and the authoring tools.
 */
#include "app/Components.h"
#include "modes/GameCameraModeEndless.h"
#include "modes/GameModeWorld1Endless.h"
#include "modes/GameModeWorld2Endless.h"
#include "modes/WordCollectorSystem.h"
#include "modes/audio/InGameAudio.h"
#include "modes/audio/UIAudio.h"
#include "modes/authoring/AuthoringPanel.h"
#include "modes/authoring/Editor_GameMode.h"

namespace Tervallo::App {

void AddModeComponents(ComponentTypes& types) {
    using namespace GameMode::Endless;
    types.Add<GameModeWorld1Endless, GameModeWorld2Endless, GameCameraModeEndless, Game::WordCollectorSystem>();
    types.Add<Game::Audio::InGameAudio, Game::Audio::UIAudio>();
    // Registered in every run, with or without --authoring. Application looks for Editor_GameMode
    // in the loaded scene when it places a chain.
    types.Add<Creator::Editor_GameMode, Creator::AuthoringPanel>();
}

} // namespace Tervallo::App
