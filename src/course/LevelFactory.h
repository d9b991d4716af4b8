// Builds the endless course. It places the start section, streams sections end to start ahead of the car, takes back
// those far behind it, and leads the level-object factories through every phase. Distances are world units along x.
#pragma once

#include "core/pool/ShuffleBag.h"
#include "course/LevelSection.h"

#include <optional>
#include <vector>

namespace Tervallo::GameMode {
class AbstractGameMode;
}

namespace Tervallo::Game::Databases {
class LevelSectionsDatabase;
}

namespace Tervallo::Game::Level {

class LevelObjectFactory;

class LevelFactory final : public Component {
public:
    static constexpr float CONST_START_SECTION_SPAWN_POSITION_X = -250;
    static constexpr float CONST_SPAWN_SECTION_DISTANCE_FROM_PLAYER = 200;
    static constexpr float CONST_CLEANUP_DISTANCE_FROM_PLAYER = 200;

    struct LevelObjectFactoryConfiguration {
        Handle<LevelObjectFactory> Factory;
        bool Enable = false;

        void Declare(Settings& settings);
    };

    struct LevelSectionIDListWrapper {
        std::vector<int> LevelSectionIDs;
    };

    void Declare(Settings& settings) override;

    void Initialize(GameMode::AbstractGameMode& in_gameMode);
    void OnLoadGameMode();
    void OnUnloadGameMode();
    void OnReloadGameMode();
    void OnStartRace();
    void OnEndRace();
    /// Streams at most one section, then cleans up behind the player.
    void OnManagedLateUpdate(Vec3 in_playerPosition);
    /// Moves everything but the start section, which stays where the next race begins.
    void RelocateToOrigin(Vec3 in_shiftOffset);

    // The two halves of each phase above.
    void LevelObjectFactories_Initialize();
    void LevelObjectFactories_OnLoadGameMde();
    void LevelObjectFactories_OnUnloadGameMode();
    void LevelObjectFactories_OnReloadGameMode();
    void LevelObjectFactories_OnStartRace();
    void LevelObjectFactories_OnEndRace();
    void LevelSections_Initialize() {}
    void LevelSections_OnLoadGameMode();
    void LevelSections_OnUnloadGameMode();
    void LevelSections_OnReloadGameMode();
    void LevelSections_OnStartRace() {}
    void LevelSections_OnEndRace() {}

    /// How many sections have been streamed since the last load or restart.
    [[nodiscard]] int LevelSectionSpawnedInThisRound() const { return m_levelSectionSpawnedInThisRound; }
    /// Empty while the game mode is not loaded.
    [[nodiscard]] Handle<LevelSection> StartLevelSection() const { return m_startLevelSection; }
    /// The streamed sections that are on the course, hindmost first.
    [[nodiscard]] const std::vector<Handle<LevelSection>>& ActiveLevelSections() const { return m_activeLevelSections; }

private:
    template <class Operation, class... Args>
    void CallFactories(Operation in_operation, Args&&... in_arguments);

    void RewindToStartSection();
    void LevelSectionsSpawnNewSectionUsingShuffleBag();
    void CleanUpFromPosition(Vec3 in_playerPosition);
    void LevelSectionsRemoveAllActiveSections();
    void ReturnSection(std::size_t in_index);

    Databases::LevelSectionsDatabase* m_levelSectionsDatabase = nullptr;
    Handle<Node> m_levelSectionsPoolContainer;
    Handle<LevelSection> m_startLevelSection;
    int m_levelSectionSpawnedInThisRound = 0;
    Vec3 m_nextSectionSpawnPosition;
    std::vector<Handle<LevelSection>> m_activeLevelSections;
    bool m_useShuffleBagRandomMode = false;
    /// Exists while the game mode is loaded and streaming is on.
    std::optional<ShuffleBag<LevelSection>> m_levelSectionsShuffleBag;
    std::vector<LevelObjectFactoryConfiguration> m_levelObjectFactories;
    Handle<GameMode::AbstractGameMode> m_gameMode;
};

} // namespace Tervallo::Game::Level
