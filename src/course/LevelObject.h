// Something that a factory puts on a section's marker: a coin, a gate, a lift. It is prepared with OnInitialize each
// time it is drawn from its pool, and is live from OnSpawnAtPoint to OnDespawn.
//
// A level object uses its enabled state as the switch of its frame timer. Contacts still reach it while that is off.
#pragma once

#include "course/LevelObjectSpawnData.h"
#include "engine/scene/Node.h"

#include <string>
#include <vector>

namespace Tervallo::inline Engine {
class Collider;
}

namespace Tervallo::GameMode {
class AbstractGameMode;
}

namespace Tervallo::Game::Level {

class LevelObjectFactory;

class LevelObject : public Component {
public:
    [[nodiscard]] virtual EnumSpawnLevelObjectType LevelObjectType() const = 0;

    virtual void OnInitialize(GameMode::AbstractGameMode& in_gameMode, LevelObjectFactory& in_factoryParent) = 0;
    /// Unless a kind says otherwise, it takes the point's pose and is activated.
    virtual void OnSpawnAtPoint(const Node& in_point);
    virtual void OnDespawn() { Deactivate(); }
    virtual void Activate() = 0;
    virtual void Deactivate() = 0;
    virtual void OnStartRace() {}
    virtual void OnEndRace() {}
    virtual void OnOriginPreRelocate() {}
    virtual void OnOriginRelocate(Vec3 in_shiftOffset) { GetNode().Translate(in_shiftOffset); }
    virtual void OnOriginPostRelocate() {}

protected:
    using TagList = std::vector<std::string>;

    [[nodiscard]] static bool HasListedTag(const Collider& in_collider, const TagList& in_tags);
};

} // namespace Tervallo::Game::Level
