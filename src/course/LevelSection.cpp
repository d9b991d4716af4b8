/*
 * Reads a section's settings and markers, and prepares it for its place on the course.
 * SpawnAtPosition serves the start section and the streamed ones alike, while LevelFactory sets
 * the environment on the start section only.
 */
#include "course/LevelSection.h"

#include "engine/content/Settings.h"
#include "engine/scene/Scene.h"

namespace Tervallo::Game::Level {

void LevelSection::Declare(Settings& settings) {
    settings.Optional("levelSectionGUID", m_levelSectionGUID);
    settings.Optional("levelSectionType", m_levelSectionType);
    settings.Optional("levelSectionID", m_levelSectionID);
    settings.Optional("difficulty", m_difficulty);
    settings.Optional("backgroundContainers", m_backgroundContainers);
    settings.Optional("startPoint", m_startPoint);
    settings.Optional("endPoint", m_endPoint);
    settings.Optional("carSpawnPoint", m_carSpawnPoint);
    settings.Optional("terrainContainer", m_terrainContainer);
    settings.Optional("coinSpawnDataList", m_coinSpawnDataList);
    settings.Optional("wordLetterSpawnDataList", m_wordLetterSpawnDataList);
    settings.Optional("scoreTriggerSpawnDataList", m_scoreTriggerSpawnDataList);
    settings.Optional("crumbleDuration", m_crumbleDuration);
    settings.Optional("crumblePlankSpawnDataList", m_crumblePlankSpawnDataList);
    settings.Optional("liftSpawnDataList", m_liftSpawnDataList);
    settings.Optional("verticalBumperSpawnDataList", m_verticalBumperSpawnDataList);
}

// The section leaves its parent before it is positioned, so the position is not tied to the pool's
// container. Only the root is moved here.
void LevelSection::SpawnAtPosition(Vec3 in_position, int in_number) {
    m_sectionSpawnedNumber = in_number;
    GetNode().SetActive(true);
    GetNode().SetParent(nullptr);
    GetNode().SetPosition(in_position);
}

void LevelSection::SetStartEnvironmentID(int in_environmentID) {
    int index = 0;
    for (const Handle<Node>& container : m_backgroundContainers) {
        // The ID is an index into the list: with three containers and ID 1, the second is shown
        // and the other two hidden. An ID outside the list hides them all.
        container->SetActive(index++ == in_environmentID);
    }
}

Node* LevelSection::GetWordLetterSpawnPoint() const {
    if (m_wordLetterSpawnDataList.empty()) {
        return nullptr;
    }
    const int count = static_cast<int>(m_wordLetterSpawnDataList.size());
    // The count is the upper bound, which Range must leave out: three markers give index 0, 1 or
    // 2. The returned node is the marker's own, so the caller does not own it.
    return &m_wordLetterSpawnDataList[GameRandom().Range(0, count)]->GetNode();
}

} // namespace Tervallo::Game::Level
