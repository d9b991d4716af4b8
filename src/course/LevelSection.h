// One authored piece of the course. Its root is where it begins; the next section's root goes to its end point.
// It lists the markers on which the factories put coins, gates and the other level objects.
#pragma once

#include "course/LevelObjectSpawnData.h"
#include "engine/scene/Node.h"

#include <string>
#include <vector>

namespace Tervallo::Game::Level {

class LevelSection final : public Component {
public:
    enum class EnumLevelSectionType {
        Difficulty_00 = 0,
        Difficulty_10 = 10,
        Difficulty_20 = 20,
        Difficulty_30 = 30,
        Difficulty_40 = 40,
        Difficulty_50 = 50,
        Difficulty_60 = 60,
        Difficulty_70 = 70,
        Difficulty_80 = 80,
        Difficulty_90 = 90,
        Difficulty_100 = 100,
        Start = 901,
        Flat_Easy = 1001,
        Flat_Medium = 1002,
        Flat_Hard = 1003,
        Flat_Insane = 1004,
        Hills_Easy = 2001,
        Hills_Medium = 2002,
        Hills_Hard = 2003,
        Hills_Insane = 2004,
        Rope_Bridge_Easy = 3001,
        Rope_Bridge_Medium = 3002,
        Rope_Bridge_Hard = 3003,
        Rope_Bridge_Insane = 3004,
        Ravine_Easy = 4001,
        Ravine_Medium = 4002,
        Ravine_Hard = 4003,
        Ravine_Insane = 4004,
        Looping_Easy = 5001,
        Looping_Medium = 5002,
        Looping_Hard = 5003,
        Looping_Insane = 5004,
        Curved_Platform_Easy = 6001,
        Curved_Platform_Medium = 6002,
        Curved_Platform_Hard = 6003,
        Curved_Platform_Insane = 6004,
        Crumble_Plank_Easy = 7001,
        Crumble_Plank_Medium = 7002,
        Crumble_Plank_Hard = 7003,
        Crumble_Plank_Insane = 7004,
    };

    template <class Marker>
    using Markers = std::vector<Handle<Marker>>;

    void Declare(Settings& settings) override;

    /// Shows the section at the top of the hierarchy. `in_number` is its place in the course; the start section's is 0.
    void SpawnAtPosition(Vec3 in_position, int in_number);
    /// Shows the background container of that colour scheme, and hides the others.
    void SetStartEnvironmentID(int in_environmentID);
    /// One of the letter markers, at random; null when there is none.
    [[nodiscard]] Node* GetWordLetterSpawnPoint() const;

    [[nodiscard]] int SectionSpawnedNumber() const { return m_sectionSpawnedNumber; }
    [[nodiscard]] const std::string& LevelSectionGUID() const { return m_levelSectionGUID; }
    /// The kind and grade. The number by which sections are grouped is Difficulty().
    [[nodiscard]] EnumLevelSectionType LevelSectionDifficulty() const { return m_levelSectionType; }
    [[nodiscard]] int LevelSectionID() const { return m_levelSectionID; }
    [[nodiscard]] int Difficulty() const { return m_difficulty; }

    [[nodiscard]] Handle<Node> StartPoint() const { return m_startPoint; }
    [[nodiscard]] Handle<Node> EndPoint() const { return m_endPoint; }
    [[nodiscard]] Handle<Node> CarSpawnPoint() const { return m_carSpawnPoint; }
    [[nodiscard]] Handle<Node> TerrainContainer() const { return m_terrainContainer; }

    [[nodiscard]] const auto& CoinSpawnDataList() const { return m_coinSpawnDataList; }
    [[nodiscard]] const auto& WordLetterSpawnDataList() const { return m_wordLetterSpawnDataList; }
    [[nodiscard]] const auto& ScoreTriggerSpawnDataList() const { return m_scoreTriggerSpawnDataList; }
    [[nodiscard]] const auto& CrumblePlankSpawnDataList() const { return m_crumblePlankSpawnDataList; }
    [[nodiscard]] const auto& LiftSpawnDataList() const { return m_liftSpawnDataList; }
    [[nodiscard]] const auto& VerticalBumperSpawnDataList() const { return m_verticalBumperSpawnDataList; }
    /// Seconds for which a plank of this section holds after the car has touched it.
    [[nodiscard]] float PlankCrumblingDuration() const { return m_crumbleDuration; }

private:
    int m_sectionSpawnedNumber = 0;
    std::string m_levelSectionGUID;
    EnumLevelSectionType m_levelSectionType = EnumLevelSectionType::Flat_Easy;
    int m_levelSectionID = 0;
    int m_difficulty = 0;
    std::vector<Handle<Node>> m_backgroundContainers;
    Handle<Node> m_startPoint;
    Handle<Node> m_endPoint;
    Handle<Node> m_carSpawnPoint;
    Handle<Node> m_terrainContainer;
    Markers<LevelObjectCoinSpawnData> m_coinSpawnDataList;
    Markers<LevelObjectWordCharacterSpawnData> m_wordLetterSpawnDataList;
    Markers<LevelObjectScoreTriggerSpawnData> m_scoreTriggerSpawnDataList;
    float m_crumbleDuration = 1;
    Markers<Game::LevelObject::LevelObjectCrumblePlankSpawnData> m_crumblePlankSpawnDataList;
    Markers<LevelObjectLiftSpawnData> m_liftSpawnDataList;
    Markers<LevelObjectVerticalBumperSpawnData> m_verticalBumperSpawnDataList;
};

TERVALLO_ENUM_NAMES(LevelSection::EnumLevelSectionType, Difficulty_00, Difficulty_10, Difficulty_20, Difficulty_30,
                    Difficulty_40, Difficulty_50, Difficulty_60, Difficulty_70, Difficulty_80, Difficulty_90,
                    Difficulty_100, Start, Flat_Easy, Flat_Medium, Flat_Hard, Flat_Insane, Hills_Easy, Hills_Medium,
                    Hills_Hard, Hills_Insane, Rope_Bridge_Easy, Rope_Bridge_Medium, Rope_Bridge_Hard,
                    Rope_Bridge_Insane, Ravine_Easy, Ravine_Medium, Ravine_Hard, Ravine_Insane, Looping_Easy,
                    Looping_Medium, Looping_Hard, Looping_Insane, Curved_Platform_Easy, Curved_Platform_Medium,
                    Curved_Platform_Hard, Curved_Platform_Insane, Crumble_Plank_Easy, Crumble_Plank_Medium,
                    Crumble_Plank_Hard, Crumble_Plank_Insane)

} // namespace Tervallo::Game::Level
