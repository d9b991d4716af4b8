/*
 * Keeps the game mode that Mode() dereferences, so Initialize must run before any use of Mode().
 */
#include "course/LevelObjectFactory.h"

#include "game/AbstractGameMode.h"

namespace Tervallo::Game::Level {

void LevelObjectFactory::Initialize(GameMode::AbstractGameMode& in_gameMode) {
    m_gameMode = &in_gameMode;
}

} // namespace Tervallo::Game::Level
