/*
 * Loads the course's section templates from the settings and checks that they have the points the
 * course needs. KeepOnly can later narrow the list by identifier, and leaves the start section
 * alone.
 */
#include "course/LevelSectionsDatabase.h"

#include "engine/content/Settings.h"

#include <fmt/core.h>

#include <algorithm>

namespace Tervallo::Game::Databases {

void LevelSectionsDatabase::Declare(Settings& settings) {
    settings.Required("startSectionPrefab", StartSectionPrefab);
    settings.Optional("levelSectionPrefabs", LevelSectionPrefabs);
    // The checks look inside the templates, so they have to follow the reads above.
    settings.Check(StartSectionPrefab->CarSpawnPoint().Get(), "startSectionPrefab", "has no carSpawnPoint");
    const auto hasEndPoint = [](const auto& prefab) { return prefab->EndPoint().Get() != nullptr; };
    settings.Check(hasEndPoint(StartSectionPrefab), "startSectionPrefab", "has no endPoint");
    // An empty list passes, since all_of holds for no elements.
    settings.Check(std::all_of(LevelSectionPrefabs.begin(), LevelSectionPrefabs.end(), hasEndPoint),
                   "levelSectionPrefabs", "holds a section without an endPoint");
}

void LevelSectionsDatabase::KeepOnly(std::span<const int> in_levelSectionIDs) {
    // The result follows the order of the identifiers and keeps repeats: 7, 3, 7 gives three
    // entries. As it is built apart, a throw leaves the old list whole.
    std::vector<Template<Level::LevelSection>> kept;
    for (const int id : in_levelSectionIDs) {
        const auto found = std::find_if(LevelSectionPrefabs.begin(), LevelSectionPrefabs.end(),
                                        [id](const auto& prefab) { return prefab->LevelSectionID() == id; });
        if (found == LevelSectionPrefabs.end()) {
            throw std::invalid_argument(fmt::format("no section has the identifier {}", id));
        }
        kept.push_back(*found);
    }
    LevelSectionPrefabs = std::move(kept);
}

} // namespace Tervallo::Game::Databases
