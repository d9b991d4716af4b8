// The rules that let any section follow any other (docs/sections.md).
#include "course/LevelFactory.h"
#include "course/LevelSectionsDatabase.h"
#include "course/terrain/Terrain.h"
#include "course/terrain/TerrainGeometry.h"
#include "engine/content/Settings.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "support/SceneTest.h"

#include <set>

namespace Tervallo::Testing {
namespace {

using namespace Game::Level;

/// Of the ground at a join. A step of a hundredth already kicks the wheel.
constexpr float JOIN_HEIGHT_TOLERANCE = 0.001F;
constexpr float JOIN_SLOPE_TOLERANCE = 0.01F;
/// The most that a wide window shows to either side of the car.
constexpr float VIEW_REACH = 40;

// The helpers compare world coordinates with x = 0 and with the end point's x, so they hold only
// for a section that stands at the world's origin, as a fresh instance does in these tests.
class ShippedSectionsTest : public SceneTest {
protected:
    // GetRuntime is called for its effect and has to come first, as the content library is one of
    // the services asked for after it.
    const Game::Databases::LevelSectionsDatabase& Database() {
        GetRuntime();
        return *ReadContent<Game::Databases::LevelSectionsDatabase*>(Service<ContentLibrary>(), "databases/sections");
    }

    // Gives one list of corners for each terrain, in the order of its surface. Corners are kept
    // relative to their terrain's node, so they go through ToWorld before roads of different nodes
    // can be compared.
    static std::vector<std::vector<Vec2>> Roads(const LevelSection& in_section) {
        std::vector<std::vector<Vec2>> roads;
        for (const Handle<Terrain>& terrain : in_section.GetNode().GetDownwards<Terrain>()) {
            std::vector<Vec2>& road = roads.emplace_back();
            for (const Vec2& corner : terrain->Geometry().Surface()) {
                road.emplace_back(terrain->GetNode().ToWorld({corner, 0}));
            }
        }
        return roads;
    }

    // A road may have been drawn in either direction, so both its first and its last corner are
    // tried, each with the corner next to it. Each road needs at least two corners, or the index
    // of the neighbour runs out of range.
    static bool HasLevelRoadEndAt(const LevelSection& in_section, float in_x) {
        const auto isJoin = [in_x](Vec2 end, Vec2 neighbour) {
            // The distance covers both axes, so the end must also lie at height 0. With an end at
            // (0, 0), a neighbour at (2, 0.01) has a slope of 0.005 and passes; one at (2, 0.03)
            // has 0.015 and fails.
            return glm::distance(end, Vec2(in_x, 0)) < JOIN_HEIGHT_TOLERANCE &&
                   std::abs((neighbour.y - end.y) / (neighbour.x - end.x)) < JOIN_SLOPE_TOLERANCE;
        };
        const auto roads = Roads(in_section);
        return std::any_of(roads.begin(), roads.end(), [&](const std::vector<Vec2>& road) {
            return isJoin(road[0], road[1]) || isJoin(road.back(), road[road.size() - 2]);
        });
    }

    // Ground may touch the joins themselves, give or take the tolerance, but a marker has to lie
    // strictly between them.
    static void ExpectWithin(const LevelSection& in_section, float in_length) {
        for (const std::vector<Vec2>& road : Roads(in_section)) {
            EXPECT_TRUE(std::all_of(road.begin(), road.end(), [&](Vec2 corner) {
                return corner.x > -JOIN_HEIGHT_TOLERANCE && corner.x < in_length + JOIN_HEIGHT_TOLERANCE;
            })) << "terrain reaches into a neighbour";
        }
        for (const auto& marker : in_section.GetNode().GetDownwards<LevelObjectSpawnData>()) {
            const float x = marker->GetNode().Position().x;
            EXPECT_TRUE(x > 0 && x < in_length) << marker->GetNode().Name() << " lies outside";
        }
    }
};

TEST_F(ShippedSectionsTest, EachJoinsLevelAtBothEndsAndHasAGateAndCoins) {
    // Outlives the loop, so that an identifier is compared with those of all the sections before
    // it.
    std::set<int> ids;
    for (const Template<LevelSection>& prefab : Database().LevelSectionPrefabs) {
        const LevelSection& section = prefab.Instantiate();
        SCOPED_TRACE(section.GetNode().Name());
        const Vec3 end = section.EndPoint()->Position();
        EXPECT_TRUE(ids.insert(section.LevelSectionID()).second) << "its identifier is taken";
        // The x is compared with itself, so what this demands is that y and z are exactly 0: the
        // next section continues at the same height and depth.
        EXPECT_EQ(end, Vec3(end.x, 0, 0));
        EXPECT_TRUE(HasLevelRoadEndAt(section, 0));
        EXPECT_TRUE(HasLevelRoadEndAt(section, end.x));
        EXPECT_FALSE(section.ScoreTriggerSpawnDataList().empty());
        EXPECT_FALSE(section.CoinSpawnDataList().empty());
        ExpectWithin(section, end.x);
    }
}

// Drops a ray every half unit along each section, from y = 89.5 to y = -100, and looks at the
// first terrain it meets.
TEST_F(ShippedSectionsTest, NoRoadIsUnderWaterAndEveryGapEndsInIt) {
    constexpr float WATER_LEVEL = -10.5F;
    constexpr float REACH = 100;
    for (const Template<LevelSection>& prefab : Database().LevelSectionPrefabs) {
        const LevelSection& section = prefab.Instantiate();
        SCOPED_TRACE(section.GetNode().Name());
        RunFrames(2);
        for (float x = 0.25F; x < section.EndPoint()->Position().x; x += 0.5F) {
            const auto hit = Service<PhysicsWorld>().CastRay({x, WATER_LEVEL + REACH}, {x, -REACH}, "TERRAIN");
            ASSERT_TRUE(hit) << "a fall at x = " << x << " never ends";
            const bool isWaterBed = hit->collider->GetNode().Parent()->Tag() == "WATERDEADZONE";
            // Two conditions in one: whatever lies below the water level must be the water's bed,
            // and the bed must lie below it. A hit at -11 has to be the bed; a hit at -3 must not
            // be.
            ASSERT_EQ(hit->point.y < WATER_LEVEL, isWaterBed) << "at x = " << x;
            ASSERT_GT(hit->point.y, WATER_LEVEL - 2) << "a car would sink out of sight at x = " << x;
        }
        // All sections are instantiated in the same place, so one left standing would catch the
        // rays meant for the next.
        section.GetNode().DestroyNow();
    }
}

// Only the right end is tested for a join. On the left the road has to reach beyond the view
// instead: with the car at x = 10 it must begin at -30 or before, and the section must end at 50
// or after.
TEST_F(ShippedSectionsTest, TheStartSectionFillsTheMenusViewAndIsOutOfSightAfterAShift) {
    const LevelSection& start = Database().StartSectionPrefab.Instantiate();
    const float carX = start.CarSpawnPoint()->Position().x;
    const float endX = start.EndPoint()->Position().x;
    EXPECT_TRUE(HasLevelRoadEndAt(start, endX));
    const auto roads = Roads(start);
    ASSERT_FALSE(roads.empty() || roads.front().empty());
    EXPECT_LE(roads.front().front().x, carX - VIEW_REACH);
    EXPECT_GE(endX, carX + VIEW_REACH);
    // Where the section's end lies once its origin is at the shifted position. It must be more
    // than the view's reach to the left of x = 0.
    EXPECT_LT(LevelFactory::CONST_START_SECTION_SPAWN_POSITION_X + endX, -VIEW_REACH);
}

} // namespace
} // namespace Tervallo::Testing
