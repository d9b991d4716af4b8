/*
 * Builds a chain of sections from a comma-separated text and puts a car on it. Typed, saved,
 * sorted and randomized sequences all meet in BuildLevelSectionsSequenceFromCsv, which clears the
 * container and places each section at the end of the one before. The container is the record of
 * what is placed, and PlacedSequence reads it back from there. Restart replaces the car and the
 * egg and points the camera at the new car, without touching the chain.
 */
#include "modes/authoring/Editor_GameMode.h"

#include "course/LevelSectionsDatabase.h"
#include "engine/base/Log.h"
#include "engine/content/Settings.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "game/skins/GameCarsDatabase.h"
#include "modes/GameCameraModeEndless.h"
#include "modes/RaceTime.h"
#include "vehicle/GameCarController.h"
#include "vehicle/GameParcelEgg.h"

#include <fmt/format.h>

namespace Tervallo::Creator {
namespace {

using Game::Level::LevelSection;

constexpr Vec3 CAR_START_POSITION{-10, 0, 0};
constexpr float ENGINE_VOLUME = 0.2F;

std::string ToCsv(const std::vector<int>& in_levelSectionIDs) {
    return fmt::format("{}", fmt::join(in_levelSectionIDs, ","));
}

// Nineteen steps of one section at most, nine of them hills. Since no identifier is picked twice,
// a stock of four hill sections is used up by the first four hill steps, and the other five add
// nothing.
std::vector<Editor_GameMode::DifficultyOccurrence> StandardProgression() {
    constexpr int RAMPS = Editor_GameMode::SECTION_DIFFICULTY_HAPPY_RAMPS;
    constexpr int HILLS = Editor_GameMode::SECTION_DIFFICULTY_HILLS;
    constexpr int BRIDGE = Editor_GameMode::SECTION_DIFFICULTY_ROPE_BRIDGE;
    constexpr int LOOPING = Editor_GameMode::SECTION_DIFFICULTY_LOOPING;
    constexpr int PLATFORMS = Editor_GameMode::SECTION_DIFFICULTY_CURVED_PLATFORMS;

    std::vector<Editor_GameMode::DifficultyOccurrence> steps;
    for (const int difficulty : {HILLS, BRIDGE, HILLS, BRIDGE, LOOPING, HILLS, RAMPS, BRIDGE, HILLS, PLATFORMS, HILLS,
                                 RAMPS, HILLS, BRIDGE, HILLS, RAMPS, HILLS, BRIDGE, HILLS}) {
        steps.push_back({.Difficulties = {difficulty}});
    }
    return steps;
}

} // namespace

void Editor_GameMode::Declare(Settings& in_settings) {
    in_settings.Optional("levelSectionPrefabs", m_levelSectionPrefabs);
    const Game::Databases::LevelSectionsDatabase* database = nullptr;
    in_settings.Optional("levelSectionsDatabase", database);
    if (database) {
        // Appended, because the setting above may have filled the list already. PlaceSection takes
        // the first match, so a section listed directly wins over one in the database with the
        // same identifier.
        std::ranges::copy(database->LevelSectionPrefabs, std::back_inserter(m_levelSectionPrefabs));
    }
    in_settings.Required("spawnedLevelSectionsContainer", m_spawnedLevelSectionsContainer);
    in_settings.Optional("savedLevelSectionSequenceCsvList", m_savedLevelSectionSequenceCsvList);
    in_settings.Optional("loadSequenceIndex", m_loadSequenceIndex);
    in_settings.Optional("spawnCarIndex", m_spawnCarIndex);
    in_settings.Required("carsDatabase", m_carsDatabase);
    in_settings.Required("parcelEggPrefab", m_parcelEggPrefab);
    in_settings.Required("cameraController", m_cameraController);
    in_settings.Offer("SaveCurrentLevelSectionSequence", {this, &Editor_GameMode::SaveCurrentLevelSectionsSequence});
    in_settings.Offer("BuildLevelSectionsSequenceFromLoadSequenceIndex",
                      {this, &Editor_GameMode::BuildLevelSectionsSequenceFromLoadSequenceIndex});
    in_settings.Offer("BuildAllLevelSectionsByDifficulty", {this, &Editor_GameMode::BuildAllLevelSectionsByDifficulty});
    in_settings.Offer("BuildRandomizedLevelSectionIDsWithDifficultyProgression",
                      {this, &Editor_GameMode::BuildRandomizedLevelSectionIDsWithDifficultyProgression});
    in_settings.Offer("ClearSpawnedLevelSections", {this, &Editor_GameMode::ClearSpawnedLevelSections});
    in_settings.Offer("Restart", {this, &Editor_GameMode::Restart});
}

void Editor_GameMode::OnCreate() {
    Log::Info("[Editor_GameMode] Awake ()");
}

void Editor_GameMode::OnStart() {
    GameClock().SetTimeScale(GameMode::RACE_TIME_SCALE);
    Restart();
}

void Editor_GameMode::OnFrame(float /*in_deltaTime*/) {
    const Input& input = Service<Input>();
    if (m_playerCarController) {
        m_playerCarController->SetInputAcceleratePressed(input.IsPointerHeld());
    }
    if (input.WasKeyPressed(Key::Space)) {
        Restart();
    }
}

void Editor_GameMode::Restart() {
    // At once: the new pair may stand just where the old one does.
    if (m_playerCarController) {
        m_playerCarController->GetNode().DestroyNow();
    }
    if (m_parcelEgg) {
        m_parcelEgg->GetNode().DestroyNow();
    }
    const std::vector<Game::Car::GameCarData>& models = m_carsDatabase->CarDataList();
    // The old pair is already gone here, so a refused index leaves the scene without a car. With
    // three models the indices 0 to 2 pass; a negative one must be caught before the cast below
    // turns it into a huge unsigned number.
    if (m_spawnCarIndex < 0 || m_spawnCarIndex >= std::ssize(models)) {
        Log::Error("[Editor_GameMode] There is no car model {}: the list has {}", m_spawnCarIndex, models.size());
        return;
    }
    const Game::Car::GameCarData& model = models[static_cast<std::size_t>(m_spawnCarIndex)];
    Node& car = model.CarControllerPrefab().Instantiate(CAR_START_POSITION, Quat());
    car.SetActive(true);
    m_playerCarController = &car.Require<Game::Car::GameCarController>();
    m_playerCarController->Initialize(*this, model);

    // The egg is not given the mode: when it breaks, the car drives on.
    const Node& seat = m_playerCarController->ParcelSpawnPoint();
    // The seat is a point of the new car, so the car has to be in place before the egg can be put
    // there.
    m_parcelEgg = &m_parcelEggPrefab.Instantiate(seat.Position(), seat.Rotation());
    m_parcelEgg->GetNode().SetActive(true);
    m_parcelEgg->OnStartRace();
    m_playerCarController->OnStartRace();
    m_playerCarController->SetVolume(ENGINE_VOLUME);

    m_cameraController->Initialize();
    // Needed at every restart, since the camera was following a point of the car that has been
    // destroyed.
    m_cameraController->SetTarget(m_playerCarController->TrackPositionPoint());
    m_cameraController->OnStartRace();
}

void Editor_GameMode::BuildLevelSectionsSequenceFromCsv(const std::string& in_csv) {
    Log::Info("BuildLevelSectionsSequenceFromCsv : {}", in_csv);
    ClearSpawnedLevelSections();
    Vec3 nextPosition(0);
    for (const std::string_view piece : Split(in_csv, ',')) {
        // A piece that is no number leaves the position as it is, so the chain has no gap: in
        // "1001,abc,2001" section 2001 begins where 1001 ends.
        if (const std::optional<int> id = ParseInt(piece)) {
            nextPosition = PlaceSection(*id, nextPosition);
        } else {
            Log::Warning("Invalid ID found in CSV: {}", piece);
        }
    }
}

Vec3 Editor_GameMode::PlaceSection(int in_levelSectionID, Vec3 in_position) {
    const auto idOf = [](const SectionPrefab& in_prefab) { return in_prefab->LevelSectionID(); };
    const auto prefab = std::ranges::find(m_levelSectionPrefabs, in_levelSectionID, idOf);
    if (prefab == m_levelSectionPrefabs.end()) {
        Log::Error("Error : can not found level section id : {}", in_levelSectionID);
        return in_position;
    }
    const LevelSection& section = prefab->Instantiate(in_position, Quat());
    // ClearSpawnedLevelSections and PlacedSequence look only in this container, so a section left
    // outside it would be neither removed nor listed.
    section.GetNode().SetParent(m_spawnedLevelSectionsContainer.Get());
    section.GetNode().SetActive(true);
    return section.EndPoint() ? section.EndPoint()->Position() : in_position;
}

void Editor_GameMode::ClearSpawnedLevelSections() {
    // The list is read afresh each time round, because DestroyNow takes the child out of it. A
    // removal put off until later would keep this loop from ending.
    while (!m_spawnedLevelSectionsContainer->Children().empty()) {
        m_spawnedLevelSectionsContainer->Children().back()->DestroyNow();
    }
}

// Tells what stands in the scene, not what was asked for: after "1001,abc,2001" the text holds
// 1001 and 2001 only.
std::string Editor_GameMode::PlacedSequence() const {
    std::vector<int> ids;
    for (const Handle<LevelSection>& section : m_spawnedLevelSectionsContainer->GetDownwards<LevelSection>()) {
        ids.push_back(section->LevelSectionID());
    }
    return ToCsv(ids);
}

void Editor_GameMode::BuildAllLevelSectionsByDifficulty() {
    // Sorted as a copy, because PlaceSection depends on the original order when two prefabs share
    // an identifier.
    std::vector<SectionPrefab> ordered = m_levelSectionPrefabs;
    std::ranges::stable_sort(ordered, {}, [](const SectionPrefab& in_prefab) {
        return std::pair(in_prefab->Difficulty(), in_prefab->LevelSectionID());
    });
    std::vector<int> ids;
    for (const SectionPrefab& prefab : ordered) {
        ids.push_back(prefab->LevelSectionID());
    }
    m_orderedLevelSectionIDsByDifficultyCsv = ToCsv(ids);
    BuildLevelSectionsSequenceFromCsv(m_orderedLevelSectionIDsByDifficultyCsv);
}

void Editor_GameMode::BuildRandomizedLevelSectionIDsWithDifficultyProgression() {
    // Kept as text because this is what SaveCurrentLevelSectionsSequence stores, even when another
    // chain has been placed since.
    m_newRandomListCsv = ToCsv(GetLevelSectionIDsByProgressiveDifficultyGroups());
    BuildLevelSectionsSequenceFromCsv(m_newRandomListCsv);
}

std::vector<int> Editor_GameMode::GetLevelSectionIDsByProgressiveDifficultyGroups() const {
    std::vector<int> ids = GetLevelSectionIDsByProgressiveDifficultyGroups(StandardProgression());
    Log::Info("List of Section IDs : {}", ids.size());
    return ids;
}

std::vector<int> Editor_GameMode::GetLevelSectionIDsByProgressiveDifficultyGroups(
    std::span<const DifficultyOccurrence> in_difficultyOccurrences) const {
    std::vector<int> picked;
    for (const DifficultyOccurrence& step : in_difficultyOccurrences) {
        for (const int difficulty : step.Difficulties) {
            GenerateLevelSectionIDs(difficulty, step.Count, picked);
        }
    }
    return picked;
}

void Editor_GameMode::GenerateLevelSectionIDs(int in_difficulty, int in_mostPicks, std::vector<int>& io_picked) const {
    struct Candidate {
        int id;
        float shuffleKey = 0;
    };
    std::vector<Candidate> group;
    for (const SectionPrefab& prefab : m_levelSectionPrefabs) {
        if (prefab->Difficulty() == in_difficulty) {
            group.push_back({prefab->LevelSectionID()});
        }
    }
    // Without candidates the bounds of the draw below would be 1 and 1, which leave no number to
    // draw.
    if (group.empty()) {
        return;
    }

    // The upper bound itself is not drawn: with at most 3 picks and a group of 5 the bounds are 1
    // and 4, which gives 1, 2 or 3 picks.
    int picksLeft = GameRandom().Range(1, std::min(in_mostPicks, static_cast<int>(group.size())) + 1);
    // Sorting by a random key for each candidate shuffles the group; equal keys keep the order of
    // the prefabs.
    for (Candidate& candidate : group) {
        candidate.shuffleKey = GameRandom().Value();
    }
    std::ranges::stable_sort(group, {}, &Candidate::shuffleKey);
    for (const Candidate& candidate : group) {
        // Only a new identifier uses up a pick. With one pick left and the shuffled group 2003,
        // 2001, 2002, a list that already holds 2003 gets 2001; if it holds all three, it gets
        // nothing.
        if (picksLeft > 0 && std::ranges::find(io_picked, candidate.id) == io_picked.end()) {
            io_picked.push_back(candidate.id);
            --picksLeft;
        }
    }
}

void Editor_GameMode::SaveCurrentLevelSectionsSequence() {
    if (!m_newRandomListCsv.empty()) {
        m_savedLevelSectionSequenceCsvList.push_back(m_newRandomListCsv);
    }
}

void Editor_GameMode::BuildLevelSectionsSequenceFromLoadSequenceIndex() {
    // The index is stored unchecked, so the range is tested here. One outside the list, or any
    // index while nothing is saved, leaves the placed chain as it is.
    if (m_loadSequenceIndex >= 0 && m_loadSequenceIndex < std::ssize(m_savedLevelSectionSequenceCsvList)) {
        BuildLevelSectionsSequenceFromCsv(
            m_savedLevelSectionSequenceCsvList[static_cast<std::size_t>(m_loadSequenceIndex)]);
    }
}

} // namespace Tervallo::Creator
