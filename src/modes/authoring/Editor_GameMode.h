// A developer's mode for trying chains of sections by hand, in a scene of its own and without the GameSystem. The mouse
// button is the pedal and Space restarts. Nothing is streamed, and no level objects are placed.
//
// A sequence is section identifiers separated by commas: "1001,2003,2001".
//
// Settings: levelSectionPrefabs, levelSectionsDatabase (its sections follow those), spawnedLevelSectionsContainer,
// savedLevelSectionSequenceCsvList, loadSequenceIndex, spawnCarIndex, carsDatabase, parcelEggPrefab, cameraController.
#pragma once

#include "engine/content/Template.h"
#include "modes/PartialGameMode.h"

namespace Tervallo::Game::Car {
class GameCarController;
}
namespace Tervallo::Game::Level {
class LevelSection;
}
namespace Tervallo::Game::Parcel {
class GameParcelEgg;
}
namespace Tervallo::GameMode::Endless {
class GameCameraModeEndless;
}

namespace Tervallo::Creator {

class Editor_GameMode final : public GameMode::PartialGameMode {
public:
    static constexpr int SECTION_DIFFICULTY_HAPPY_RAMPS = 101;
    static constexpr int SECTION_DIFFICULTY_HILLS = 110;
    static constexpr int SECTION_DIFFICULTY_ROPE_BRIDGE = 120;
    static constexpr int SECTION_DIFFICULTY_LOOPING = 160;
    static constexpr int SECTION_DIFFICULTY_CURVED_PLATFORMS = 190;

    /// One step of a progression: from 1 to `Count` sections of each of these difficulties.
    struct DifficultyOccurrence {
        std::vector<int> Difficulties;
        int Count = 1;
    };

    struct LevelSectionIDListWrapper {
        std::vector<int> LevelSectionIDs;
    };

    void Declare(Settings& in_settings) override;

    /// Replaces the placed chain. Pieces that name no section are logged and skipped.
    void BuildLevelSectionsSequenceFromCsv(const std::string& in_csv);
    void BuildAllLevelSectionsByDifficulty();
    void BuildRandomizedLevelSectionIDsWithDifficultyProgression();
    /// Random picks along the standard progression, or along a given one. No section is picked twice.
    [[nodiscard]] std::vector<int> GetLevelSectionIDsByProgressiveDifficultyGroups() const;
    [[nodiscard]] std::vector<int> GetLevelSectionIDsByProgressiveDifficultyGroups(
        std::span<const DifficultyOccurrence> in_difficultyOccurrences) const;
    /// Keeps the last progression for as long as the scene runs.
    void SaveCurrentLevelSectionsSequence();
    void BuildLevelSectionsSequenceFromLoadSequenceIndex();
    void ClearSpawnedLevelSections();
    /// A new car and egg at the start. The chain stays.
    void Restart();
    void SpawnLevelObjects() {}

    [[nodiscard]] int LoadSequenceIndex() const { return m_loadSequenceIndex; }
    void SetLoadSequenceIndex(int in_index) { m_loadSequenceIndex = in_index; }
    [[nodiscard]] const std::vector<std::string>& SavedSequences() const { return m_savedLevelSectionSequenceCsvList; }
    /// The sequence text of the placed chain.
    [[nodiscard]] std::string PlacedSequence() const;

    [[nodiscard]] bool IsInitialized() const override { NotImplemented(__func__); }
    [[nodiscard]] GameMode::EnumGameMode GameModeID() const override { NotImplemented(__func__); }
    [[nodiscard]] EnumGameWorld GameWorldID() const override { NotImplemented(__func__); }
    [[nodiscard]] int EnvironmentID() const override { NotImplemented(__func__); }
    [[nodiscard]] Game::Skins::GameColorsDatabase* GameColorsDatabase() const override { return nullptr; }
    [[nodiscard]] std::optional<Game::WordCollectorInfo> GetWordCollectorInfo() const override {
        NotImplemented(__func__);
    }
    [[nodiscard]] Engine::Camera& Camera() const override { NotImplemented(__func__); }
    void OnUserClickQuitGameModeButton() override {}

private:
    using SectionPrefab = Template<Game::Level::LevelSection>;

    [[nodiscard]] int ExecutionOrder() const override { return -5; }
    void OnCreate() override;
    void OnStart() override;
    void OnFrame(float in_deltaTime) override;

    void OnInitialize() override {}
    void OnLoadGameMode() override {}
    void OnUnloadGameMode() override {}
    void OnStartRace() override {}

    /// Returns where the next section begins.
    Vec3 PlaceSection(int in_levelSectionID, Vec3 in_position);
    /// Adds sections of that difficulty which the list does not hold yet.
    void GenerateLevelSectionIDs(int in_difficulty, int in_mostPicks, std::vector<int>& io_picked) const;

    std::vector<SectionPrefab> m_levelSectionPrefabs;
    Handle<Node> m_spawnedLevelSectionsContainer;
    std::string m_orderedLevelSectionIDsByDifficultyCsv;
    std::string m_newRandomListCsv;
    std::vector<std::string> m_savedLevelSectionSequenceCsvList;
    int m_loadSequenceIndex = 0;
    int m_spawnCarIndex = 0;
    Handle<Game::Car::GameCarController> m_playerCarController;
    const Game::Car::GameCarsDatabase* m_carsDatabase = nullptr;
    Template<Game::Parcel::GameParcelEgg> m_parcelEggPrefab;
    Handle<Game::Parcel::GameParcelEgg> m_parcelEgg;
    Handle<GameMode::Endless::GameCameraModeEndless> m_cameraController;
};

} // namespace Tervallo::Creator
