// Owns the one bonus letter, and puts it on a new section when it is free and the game mode allows it.
#pragma once

#include "course/LevelObjectFactory.h"
#include "course/objects/LevelObjectWordCharacter.h"
#include "engine/content/Template.h"

namespace Tervallo::Game::Level {

class LevelObjectWordCharacterFactory final : public LevelObjectFactory {
public:
    void Declare(Settings& settings) override;

    void OnLoadGameMode() override;
    void OnUnloadGameMode() override;
    void OnReloadGameMode() override { m_wordCharacterInstance->Hide(); }
    void OnEndRace() override { m_wordCharacterInstance->OnEndRace(); }
    void SpawnOnLevelSection(const LevelSection& in_levelSection) override;
    void RelocateToOrigin(Vec3 in_shiftOffset) override { m_wordCharacterInstance->OnOriginRelocate(in_shiftOffset); }
    /// A missed letter is not taken back: it was the last one of this race.
    void CleanUpFarFromPosition(Vec3 /*in_position*/, float /*in_cleanupDistance*/) override {}

private:
    Template<LevelObjectWordCharacter> m_wordCharacterPrefab;
    Handle<LevelObjectWordCharacter> m_wordCharacterInstance;
};

} // namespace Tervallo::Game::Level
