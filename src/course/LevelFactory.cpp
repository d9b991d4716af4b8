/*
 * Drives the course from the game mode's phases, passing each one to the enabled object factories
 * first and then to the sections. During play, the late update draws a section from the shuffle
 * bag, places it at the next spawn position and lets the factories dress it, then returns what
 * lies too far behind. The spawn position is the thread through it all: it starts at the start
 * section's end point and moves to the end point of each new section. Initialize must come first,
 * and sections can be streamed or rewound only between load and unload.
 */
#include "course/LevelFactory.h"

#include "course/LevelObjectFactory.h"
#include "course/LevelSectionsDatabase.h"
#include "engine/content/Settings.h"
#include "game/AbstractGameMode.h"

namespace Tervallo::Game::Level {
namespace {

constexpr int SECTION_MAX_REPEATS = 3;
constexpr float SECTION_WEIGHT = 1;
constexpr int SECTION_POOL_SIZE = 3;

} // namespace

void LevelFactory::LevelObjectFactoryConfiguration::Declare(Settings& settings) {
    settings.Required("factory", Factory);
    settings.Optional("enable", Enable);
}

void LevelFactory::Declare(Settings& settings) {
    settings.Required("levelSectionsDatabase", m_levelSectionsDatabase);
    settings.Required("levelSectionsPoolContainer", m_levelSectionsPoolContainer);
    settings.Optional("useShuffleBagRandomMode", m_useShuffleBagRandomMode);
    settings.Optional("levelObjectFactories", m_levelObjectFactories);
}

// Calls one member function on every enabled factory, in list order. A disabled entry gets no call
// at all, not even Initialize, and an entry is disabled unless its settings say otherwise. The
// arguments are passed on as they are, without std::forward, because several factories receive the
// same ones and the first must not move from them.
template <class Operation, class... Args>
void LevelFactory::CallFactories(Operation in_operation, Args&&... in_arguments) {
    for (const LevelObjectFactoryConfiguration& entry : m_levelObjectFactories) {
        if (entry.Enable) {
            std::invoke(in_operation, *entry.Factory, in_arguments...);
        }
    }
}

void LevelFactory::Initialize(GameMode::AbstractGameMode& in_gameMode) {
    // Set before the factories are initialized, since that step dereferences it.
    m_gameMode = &in_gameMode;
    m_levelSectionsDatabase->Initialize();
    LevelSections_Initialize();
    LevelObjectFactories_Initialize();
}

void LevelFactory::OnLoadGameMode() {
    LevelObjectFactories_OnLoadGameMde();
    LevelSections_OnLoadGameMode();
}

void LevelFactory::OnUnloadGameMode() {
    LevelObjectFactories_OnUnloadGameMode();
    LevelSections_OnUnloadGameMode();
}

void LevelFactory::OnReloadGameMode() {
    LevelObjectFactories_OnReloadGameMode();
    LevelSections_OnReloadGameMode();
}

void LevelFactory::OnStartRace() {
    LevelObjectFactories_OnStartRace();
    LevelSections_OnStartRace();
}

void LevelFactory::OnEndRace() {
    LevelObjectFactories_OnEndRace();
    LevelSections_OnEndRace();
}

void LevelFactory::OnManagedLateUpdate(Vec3 in_playerPosition) {
    // With the player at x = 100, a section is added while the next spawn position is below 300.
    // Each call adds one at most, so a longer gap fills over several calls. Without a shuffle bag
    // nothing is streamed, but the cleanup still runs.
    if (m_levelSectionsShuffleBag &&
        m_nextSectionSpawnPosition.x < in_playerPosition.x + CONST_SPAWN_SECTION_DISTANCE_FROM_PLAYER) {
        LevelSectionsSpawnNewSectionUsingShuffleBag();
    }
    CleanUpFromPosition(in_playerPosition);
}

void LevelFactory::RelocateToOrigin(Vec3 in_shiftOffset) {
    for (const Handle<LevelSection>& section : m_activeLevelSections) {
        section->GetNode().Translate(in_shiftOffset);
    }
    // The spawn position has to shift with the sections, or the next one would not join the end of
    // the last.
    m_nextSectionSpawnPosition += in_shiftOffset;
    CallFactories(&LevelObjectFactory::RelocateToOrigin, in_shiftOffset);
}

void LevelFactory::LevelObjectFactories_Initialize() {
    CallFactories(&LevelObjectFactory::Initialize, *m_gameMode);
}

void LevelFactory::LevelObjectFactories_OnLoadGameMde() {
    CallFactories(&LevelObjectFactory::OnLoadGameMode);
}

void LevelFactory::LevelObjectFactories_OnUnloadGameMode() {
    CallFactories(&LevelObjectFactory::OnUnloadGameMode);
}

void LevelFactory::LevelObjectFactories_OnReloadGameMode() {
    CallFactories(&LevelObjectFactory::OnReloadGameMode);
}

void LevelFactory::LevelObjectFactories_OnStartRace() {
    CallFactories(&LevelObjectFactory::OnStartRace);
}

void LevelFactory::LevelObjectFactories_OnEndRace() {
    CallFactories(&LevelObjectFactory::OnEndRace);
}

void LevelFactory::LevelSections_OnLoadGameMode() {
    m_startLevelSection = &m_levelSectionsDatabase->StartSectionPrefab.Instantiate();
    // Placed before the rewind, which reads the position of its end point.
    m_startLevelSection->SpawnAtPosition({CONST_START_SECTION_SPAWN_POSITION_X, 0, 0}, 0);
    RewindToStartSection();

    if (m_useShuffleBagRandomMode) {
        m_levelSectionsShuffleBag.emplace(SECTION_MAX_REPEATS, m_levelSectionsPoolContainer);
        for (const Template<LevelSection>& prefab : m_levelSectionsDatabase->LevelSectionPrefabs) {
            m_levelSectionsShuffleBag->AddItem(prefab, SECTION_WEIGHT, SECTION_POOL_SIZE);
        }
    }
    m_activeLevelSections.clear();
}

void LevelFactory::LevelSections_OnUnloadGameMode() {
    if (m_startLevelSection) {
        m_startLevelSection->GetNode().Destroy();
        m_startLevelSection = nullptr;
    }
    // The sections go back before the bag is reset, because ReturnSection uses the bag. When
    // streaming is off the list is empty, so the missing bag is not touched.
    LevelSectionsRemoveAllActiveSections();
    if (m_levelSectionsShuffleBag) {
        m_levelSectionsShuffleBag->ReleaseAll();
        m_levelSectionsShuffleBag.reset();
    }
}

void LevelFactory::LevelSections_OnReloadGameMode() {
    LevelSectionsRemoveAllActiveSections();
    RewindToStartSection();
}

// Needs a loaded start section. As origin shifts leave that section in place, its end point gives
// the same starting position for every race.
void LevelFactory::RewindToStartSection() {
    m_startLevelSection->SetStartEnvironmentID(m_gameMode->EnvironmentID());
    m_nextSectionSpawnPosition = m_startLevelSection->EndPoint()->Position();
    m_levelSectionSpawnedInThisRound = 0;
}

void LevelFactory::LevelSectionsSpawnNewSectionUsingShuffleBag() {
    const Handle<LevelSection> section = m_levelSectionsShuffleBag->Draw();
    // An empty draw changes neither the count nor the spawn position, so the next update tries
    // again at the same place.
    if (!section) {
        return;
    }
    // Counted first: while the factories dress the section, the game mode decides by this number on a bonus letter.
    section->SpawnAtPosition(m_nextSectionSpawnPosition, ++m_levelSectionSpawnedInThisRound);
    m_activeLevelSections.push_back(section);
    m_nextSectionSpawnPosition = section->EndPoint()->Position();
    // Comes last, since the factories read the markers of a section that must already stand in its
    // final place.
    CallFactories(&LevelObjectFactory::SpawnOnLevelSection, *section);
}

void LevelFactory::CleanUpFromPosition(Vec3 in_playerPosition) {
    CallFactories(&LevelObjectFactory::CleanUpFarFromPosition, in_playerPosition, CONST_CLEANUP_DISTANCE_FROM_PLAYER);
    // Runs from the back because ReturnSection erases at the index: only entries already checked
    // move down. With the player at x = 500, a section ending at 299 is returned, as 201 exceeds
    // 200, while one ending at 300 stays.
    for (std::size_t index = m_activeLevelSections.size(); index-- > 0;) {
        const float endX = m_activeLevelSections[index]->EndPoint()->Position().x;
        if (in_playerPosition.x - endX > CONST_CLEANUP_DISTANCE_FROM_PLAYER) {
            ReturnSection(index);
        }
    }
}

void LevelFactory::LevelSectionsRemoveAllActiveSections() {
    while (!m_activeLevelSections.empty()) {
        ReturnSection(m_activeLevelSections.size() - 1);
    }
}

// The section is returned before its entry is erased, since the entry is what leads to it. The bag
// must exist, which holds for any listed section because sections enter the list only by being
// drawn from it.
void LevelFactory::ReturnSection(std::size_t in_index) {
    m_levelSectionsShuffleBag->ReturnToPool(*m_activeLevelSections[in_index]);
    m_activeLevelSections.erase(m_activeLevelSections.begin() + static_cast<std::ptrdiff_t>(in_index));
}

} // namespace Tervallo::Game::Level
