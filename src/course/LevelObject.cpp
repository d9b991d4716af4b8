/*
 * Supplies the default placement of a level object and a tag test for its kinds.
 */
#include "course/LevelObject.h"

#include "engine/physics/Collider.h"

#include <algorithm>

namespace Tervallo::Game::Level {

void LevelObject::OnSpawnAtPoint(const Node& in_point) {
    GetNode().SetPose(in_point.Position(), in_point.Rotation());
    // Activated after the pose is set, so Activate already finds the object in place.
    Activate();
}

bool LevelObject::HasListedTag(const Collider& in_collider, const TagList& in_tags) {
    // Tags must match exactly; an empty list matches nothing.
    return std::find(in_tags.begin(), in_tags.end(), in_collider.GetNode().Tag()) != in_tags.end();
}

} // namespace Tervallo::Game::Level
