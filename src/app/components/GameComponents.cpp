/*
 * Registers the game system, the currency and two editing aids that content can name.
 */
#include "app/Components.h"
#include "game/Currency.h"
#include "game/EditorMarks.h"
#include "game/GameSystem.h"

namespace Tervallo::App {

void AddGameComponents(ComponentTypes& types) {
    types.Add<Game::GameSystem, Game::Currency, DebugTool_ShowNormal, EditorCopyColorScheme>();
}

} // namespace Tervallo::App
