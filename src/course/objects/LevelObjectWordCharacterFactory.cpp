/*
 * Makes the letter when a game mode loads, destroys it on unload, and in between places it on a
 * section when asked. Spawning uses the instance without a null check, so it belongs between those
 * two calls.
 */
#include "course/objects/LevelObjectWordCharacterFactory.h"

#include "course/LevelSection.h"
#include "engine/content/Settings.h"
#include "game/AbstractGameMode.h"

namespace Tervallo::Game::Level {

void LevelObjectWordCharacterFactory::Declare(Settings& settings) {
    settings.Required("wordCharacterPrefab", m_wordCharacterPrefab);
}

void LevelObjectWordCharacterFactory::OnLoadGameMode() {
    m_wordCharacterInstance = &m_wordCharacterPrefab.Instantiate(&GetNode());
    m_wordCharacterInstance->OnInitialize(Mode(), *this);
}

void LevelObjectWordCharacterFactory::OnUnloadGameMode() {
    if (m_wordCharacterInstance) {
        m_wordCharacterInstance->GetNode().Destroy();
        m_wordCharacterInstance = nullptr;
    }
}

void LevelObjectWordCharacterFactory::SpawnOnLevelSection(const LevelSection& in_levelSection) {
    LevelObjectWordCharacter& letter = *m_wordCharacterInstance;
    char32_t character = U' ';
    // Evaluated left to right, so a character is asked for only once spawning is allowed and the
    // letter is free.
    if (!Mode().CanSpawnWordCharacter() || !letter.IsAvailable() || !Mode().GetWordCharacter(character)) {
        return;
    }
    letter.SetChar(character);
    if (const Node* point = in_levelSection.GetWordLetterSpawnPoint()) {
        letter.OnSpawnAtPoint(*point);
    }
}

} // namespace Tervallo::Game::Level
