/*
 * Places gates by the spawn rule and hands out rising numbers in the order of placement, so
 * sections have to arrive in course order.
 */
#include "course/objects/LevelObjectScoreTriggerFactory.h"

#include "engine/scene/Scene.h"

namespace Tervallo::Game::Level {

void LevelObjectScoreTriggerFactory::Declare(Settings& settings) {
    SinglePoolFactory::Declare(settings);
    settings.Optional("spawnRule", m_spawnRule);
}

void LevelObjectScoreTriggerFactory::OnEndRace() {
    // Deactivate does not reset, so the gates keep their numbers and arrows on view after the
    // race.
    ForEachActiveObject([](LevelObjectScoreTrigger& gate) { gate.Deactivate(); });
}

void LevelObjectScoreTriggerFactory::SpawnOnLevelSection(const LevelSection& in_levelSection) {
    const auto& markers = in_levelSection.ScoreTriggerSpawnDataList();
    if (m_spawnRule == EnumSpawnRule::All) {
        for (const auto& marker : markers) {
            PlaceNextGate(*marker);
        }
    } else if (!markers.empty()) {
        // The index relies on a range without its upper end: three markers give 0, 1 or 2.
        PlaceNextGate(*markers[GameRandom().Range(0, static_cast<int>(markers.size()))]);
    }
}

void LevelObjectScoreTriggerFactory::PlaceNextGate(const LevelObjectSpawnData& in_marker) {
    // A section without markers uses up no number, so the count has no gaps.
    PlaceOn(in_marker).SetScoreNumber(m_currentSpawnedScore++);
}

} // namespace Tervallo::Game::Level
