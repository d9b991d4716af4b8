// Markers: where in a section a level object is to stand. The marker's own node is the spawn point.
#pragma once

#include "engine/base/EnumNames.h"
#include "engine/scene/Component.h"

namespace Tervallo::Game::Level {

// The kind of a level object. Markers and the objects placed on them both report it through
// LevelObjectType().
enum class EnumSpawnLevelObjectType {
    Undefined,
    Coin,
    WordCharacter,
    ScoreTrigger,
    VerticalBumper,
    Lift,
    CrumblePlank
};

// Common base of the markers, through which a marker's kind can be asked without knowing its
// class.
class LevelObjectSpawnData : public Component {
public:
    [[nodiscard]] virtual EnumSpawnLevelObjectType LevelObjectType() const = 0;
};

// Ties a marker class to one kind at compile time. The override is final, so a class derived from
// it cannot report another kind than its template argument.
template <EnumSpawnLevelObjectType TYPE>
class LevelObjectSpawnDataOf : public LevelObjectSpawnData {
public:
    [[nodiscard]] EnumSpawnLevelObjectType LevelObjectType() const final { return TYPE; }
};

// The plain markers hold no data of their own. They are separate classes so that each list in
// LevelSection accepts one kind of marker only.
class LevelObjectCoinSpawnData final : public LevelObjectSpawnDataOf<EnumSpawnLevelObjectType::Coin> {};
class LevelObjectWordCharacterSpawnData final : public LevelObjectSpawnDataOf<EnumSpawnLevelObjectType::WordCharacter> {
};
class LevelObjectScoreTriggerSpawnData final : public LevelObjectSpawnDataOf<EnumSpawnLevelObjectType::ScoreTrigger> {};
class LevelObjectVerticalBumperSpawnData final
    : public LevelObjectSpawnDataOf<EnumSpawnLevelObjectType::VerticalBumper> {};
class LevelObjectLiftSpawnData final : public LevelObjectSpawnDataOf<EnumSpawnLevelObjectType::Lift> {};

} // namespace Tervallo::Game::Level

namespace Tervallo::Game::LevelObject {

enum class EnumCrumblePlankType { Length_1m, Length_2m, Length_3m, Length_4m, Length_5m };
// Repeats the enumerators above, so a new length belongs in both lists.
TERVALLO_ENUM_NAMES(EnumCrumblePlankType, Length_1m, Length_2m, Length_3m, Length_4m, Length_5m)

class LevelObjectCrumblePlankSpawnData final
    : public Level::LevelObjectSpawnDataOf<Level::EnumSpawnLevelObjectType::CrumblePlank> {
public:
    void Declare(Settings& settings) override;

    // Lets one marker class serve every plank length.
    EnumCrumblePlankType PlankType = EnumCrumblePlankType::Length_1m;
};

} // namespace Tervallo::Game::LevelObject
