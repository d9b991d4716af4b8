/*
 * Samples the road by casting a ray straight down at every step along x and noting what it meets
 * first. The constructor does all the work: it fills the spots, then closes cracks, then marks
 * loopings. After that the survey is only read, by index or by place, and does not follow the
 * scene as it moves on.
 */
#include "playtest/RoadSurvey.h"

#include "course/LevelSection.h"
#include "course/objects/LevelObjectCrumblePlank.h"
#include "course/objects/LevelObjectLift.h"
#include "course/objects/LevelObjectVerticalBumper.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsMaterial.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Scene.h"
#include "game/GlobalValues.h"

#include <algorithm>

namespace Tervallo::Playtest {
namespace {

using Game::Level::LevelSection;
using Surface = RoadSurvey::Surface;

/// No road lies further above or below the joins of the sections.
constexpr float REACH = 60;
/// A rise or drop of this much from one spot to the next is the edge of a road overhead.
constexpr float HEADROOM = 3.5F;

// The order of the tests matters. Water is terrain that a ray can hit, but nobody can drive on it,
// so it goes first. Whatever has no body is fixed ground, and a body that belongs to no known
// object counts as a bridge.
Surface SurfaceOf(const Collider& in_collider) {
    const Node& node = in_collider.GetNode();
    if (node.Parent() && node.Parent()->Tag() == Game::GlobalValues::CONST_TAG_WATER_DEAD_ZONE) {
        return Surface::Gap;
    }
    if (!in_collider.GetBody()) {
        return Surface::Ground;
    }
    if (node.GetUpwards<LevelObjectCrumblePlank>()) {
        return Surface::Plank;
    }
    if (node.GetUpwards<Game::Level::LevelObjectLift>()) {
        return Surface::Lift;
    }
    return node.GetUpwards<Game::Level::LevelObjectVerticalBumper>() ? Surface::Bumper : Surface::Bridge;
}

bool IsInLoopingSection(const Collider& in_collider) {
    using enum LevelSection::EnumLevelSectionType;
    const auto* section = in_collider.GetNode().GetUpwards<LevelSection>();
    // Relies on the looping difficulties standing side by side in the enumeration.
    return section && section->LevelSectionDifficulty() >= Looping_Easy &&
           section->LevelSectionDifficulty() <= Looping_Insane;
}

RoadSurvey::Spot Describe(const Collider& in_collider) {
    const PhysicsMaterial usual;
    const PhysicsMaterial* material = in_collider.GetMaterial();
    return {.surface = SurfaceOf(in_collider),
            .friction = (material ? *material : usual).Friction(),
            .isInLoopingSection = IsInLoopingSection(in_collider)};
}

} // namespace

RoadSurvey::RoadSurvey(float in_fromX, float in_toX) : m_fromX(in_fromX) {
    auto& physics = Service<PhysicsWorld>();
    // One more than the number of steps, so that both ends are included: from 0 to 10 makes 21
    // spots. in_toX must not be less than in_fromX.
    m_spots.resize(static_cast<std::size_t>((in_toX - in_fromX) / SPACING) + 1);
    const Collider* known = nullptr;
    Spot spot;
    for (std::size_t i = 0; i < m_spots.size(); ++i) {
        const float x = in_fromX + static_cast<float>(i) * SPACING;
        // Where the ray meets nothing, the spot keeps its defaults, a gap at height 0.
        if (const auto hit = physics.CastRay({x, REACH}, {x, -REACH}, "TERRAIN")) {
            // Surface and material are looked up only when the collider changes; height and angle
            // are taken anew from each hit.
            if (std::exchange(known, hit->collider) != hit->collider) {
                spot = Describe(*hit->collider);
            }
            spot.height = hit->point.y;
            // On an uphill road the normal leans back: (-0.5, 0.87) gives about 0.52, or 30
            // degrees.
            spot.angle = std::atan2(-hit->normal.x, hit->normal.y);
            m_spots[i] = spot;
        }
    }
    // Must come before MarkLoopings, which would take the fall to height 0 in a crack, and the
    // rise out of it, for the edges of a road overhead.
    CloseCracks();
    MarkLoopings();
}

const RoadSurvey::Spot& RoadSurvey::operator[](int in_index) const {
    return m_spots[std::clamp(in_index, 0, Count() - 1)];
}

int RoadSurvey::IndexAt(float in_x) const {
    // Starting from 10, an x of 11.3 is 2.6 steps along and gives spot 3.
    return std::clamp(static_cast<int>(std::lround((in_x - m_fromX) / SPACING)), 0, Count() - 1);
}

// A wheel rolls over the crack between two slats.
void RoadSurvey::CloseCracks() {
    for (int i = 1; i + 1 < Count(); ++i) {
        // Only a single spot is closed, with the height and angle of the one before it. A gap of
        // two or more stays a gap.
        if (m_spots[i].surface == Surface::Gap && m_spots[i - 1].surface != Surface::Gap &&
            m_spots[i + 1].surface != Surface::Gap) {
            m_spots[i] = m_spots[i - 1];
        }
    }
}

// Seen from above, a looping is a stretch that begins with a leap up and ends with a leap down.
void RoadSurvey::MarkLoopings() {
    bool isOverhead = false;
    for (int i = 1; i < Count(); ++i) {
        const float rise = m_spots[i].height - m_spots[i - 1].height;
        if (std::abs(rise) > HEADROOM) {
            // Smaller changes leave the state alone. Heights of 2, 14, 15 and 2 in a looping
            // section mark the second and third spots. A survey that begins beneath the overhead
            // road sees no leap up, so it must start far enough back.
            isOverhead = rise > 0 && m_spots[i].isInLoopingSection;
        }
        if (isOverhead) {
            m_spots[i].surface = Surface::Looping;
        }
    }
}

} // namespace Tervallo::Playtest
