// The section templates of the course: the one that it starts with, and those that are streamed after it.
#pragma once

#include "course/LevelSection.h"
#include "engine/content/Asset.h"
#include "engine/content/Template.h"

#include <span>
#include <vector>

namespace Tervallo::Game::Databases {

class LevelSectionsDatabase final : public Asset {
public:
    void Declare(Settings& settings) override;
    void Initialize() {}

    /// Drops all other sections from the list, to try some by themselves. It takes effect when the game mode loads.
    /// Throws std::invalid_argument for an identifier that no listed section has.
    void KeepOnly(std::span<const int> in_levelSectionIDs);

    Template<Level::LevelSection> StartSectionPrefab;
    std::vector<Template<Level::LevelSection>> LevelSectionPrefabs;
};

} // namespace Tervallo::Game::Databases
