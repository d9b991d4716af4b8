/*
 * Builds terrain from short JSON shapes laid over the shipped blocks and judges it by its surface,
 * its mesh and the place where a dropped ball comes to rest. The ball tests the collider, which
 * the surface's corners alone would not. Shapes that cannot be built are judged by the text of the
 * load error.
 */
#include "course/terrain/Terrain.h"

#include "course/terrain/TerrainGeometry.h"
#include "engine/math/Curve.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "support/SceneTest.h"

namespace Tervallo::Testing {
namespace {

using Game::Level::Terrain;
using ::testing::HasSubstr;

class TerrainTest : public SceneTest {
protected:
    // Doubled braces are how fmt writes a single one. A block "island" with the shape {} gives
    // {"from": "course/blocks#island", "Terrain": {"shape": {}}}.
    static std::string Piece(std::string_view in_block, std::string_view in_shape) {
        return fmt::format(R"({{"from": "course/blocks#{}", "Terrain": {{"shape": {}}}}})", in_block, in_shape);
    }
};

TEST_F(TerrainTest, GroundFollowsItsCurveAndCarriesWhatFallsOnIt) {
    Node& ground = Spawn(Piece("island", R"({"heights": [[0, 0], [10, 3], [20, 3], [30, -2]]})"));
    const Curve curve({{0, 0}, {10, 3}, {20, 3}, {30, -2}});
    const std::vector<Vec2>& surface = ground.Require<Terrain>().Geometry().Surface();
    ASSERT_FALSE(surface.empty());
    EXPECT_EQ(surface.back(), Vec2(30, -2));
    for (std::size_t corner = 1; corner < surface.size(); ++corner) {
        // The surface is a chain of straight pieces whose corners may lie exactly on the curve, so
        // the error is measured halfway between two corners, where a chord strays furthest or
        // nearly so.
        const Vec2 middle = (surface[corner - 1] + surface[corner]) / 2.0F;
        EXPECT_NEAR(middle.y, curve.Evaluate(middle.x), 0.02F);
    }

    const Node& ball =
        Spawn(R"({"position": [15, 5], "Body": {"type": "Dynamic"}, "CircleCollider": {"radius": 0.5}})");
    RunSeconds(2);
    // The plateau between x = 10 and x = 20 is at height 3, and the ball's centre rests its radius
    // of 0.5 above it.
    EXPECT_NEAR(ball.Position().y, 3.5F, 0.03F);
    const Box& bounds = ground.Require<MeshRenderer>().GetMesh()->Bounds();
    EXPECT_NEAR(bounds.most.y, 3, 0.001F);
    EXPECT_NEAR(bounds.most.x, 30, 1.5F) << "only the boulders at its foot stand out";
}

TEST_F(TerrainTest, ARibbonRunsThroughItsStraightsAndArcsAndIsSolidFromBelow) {
    const Node& ribbon = Spawn(Piece("ribbon", R"({"thickness": 0.5, "path": [
        [0, 0], {"line": 5}, {"arc": 180, "radius": 4}, {"heading": 180}, {"line": 5}]})"));
    const std::vector<Vec2>& surface = ribbon.Require<Terrain>().Geometry().Surface();
    ASSERT_FALSE(surface.empty());
    // The path runs from (0, 0) to (5, 0), turns left through a half circle of radius 4 to (5, 8),
    // and goes back 5 to (0, 8).
    EXPECT_LT(glm::distance(surface.back(), Vec2(0, 8)), 0.001F);

    const Node& ball =
        Spawn(R"({"position": [2, 10], "Body": {"type": "Dynamic"}, "CircleCollider": {"radius": 0.5}})");
    RunSeconds(2);
    // The returning stretch is upside down, so the ball lands on its back: 8 for the path, 0.5 for
    // the thickness and 0.5 for the radius make 9.
    EXPECT_NEAR(ball.Position().y, 9, 0.03F);
}

TEST_F(TerrainTest, InstancesOfATemplateShareOneMesh) {
    GetRuntime();
    const Blueprint& section = Service<ContentLibrary>().GetBlueprint("sections/start");
    const auto& first = NodeAt(section.Instantiate(), "Ground").Require<MeshRenderer>();
    const auto& second = NodeAt(section.Instantiate(), "Ground").Require<MeshRenderer>();
    RunFrames(1);
    // Without this, two meshes that were both missing would count as shared.
    ASSERT_NE(first.GetMesh(), nullptr);
    EXPECT_EQ(first.GetMesh(), second.GetMesh());
}

TEST_F(TerrainTest, AShapeThatCannotBeBuiltStopsTheLoad) {
    // The block matters as much as the shape: an arc of 120 degrees is refused on "ground" as an
    // overhang, while the ribbon above turns through 180.
    const struct {
        const char* block;
        const char* shape;
        const char* problem;
    } cases[] = {
        {"ground", R"({"heights": [[0, 0]]})", "at least two keys"},
        {"ground", R"({"heights": [[0, 0], [50, -100]]})", "offsetBottom"},
        {"ground", R"({"heights": [[0, 0], [1e7, 0]]})", "too long"},
        {"ground", R"({"path": [[0, 0], {"arc": 120, "radius": 5}]})", "overhangs"},
        {"ribbon", R"({"path": [{"line": 3}, [5, 0]]})", "a point to start from"},
        {"ribbon", R"({"path": [[0, 0], [1, 0], [1, 0]]})", "two corners in one place"},
        {"ribbon", R"({"path": [[0, 0], {"heading": 3}]})", "no length"},
        {"ribbon", R"({"path": [[0, 0], {"arc": -90, "radius": 0.5}]})", "too tightly"},
        {"ribbon", R"({"path": [[0, 0], {"line": 2, "radius": 1}]})", "radius"},
    };
    for (const auto& [block, shape, problem] : cases) {
        EXPECT_THAT(LoadError(Piece(block, shape)), HasSubstr(problem)) << shape;
    }
}

} // namespace
} // namespace Tervallo::Testing
