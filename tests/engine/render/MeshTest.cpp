/*
 * Builds meshes from JSON descriptions and checks them by volume, by the colours of their vertices
 * and by the complaints about faulty ones. The volume is summed over the triangles, so one number
 * tells whether a surface is closed and faces outwards.
 */
#include "engine/render/Mesh.h"

#include "engine/content/Settings.h"
#include "support/SceneTest.h"

#include <numbers>

namespace Tervallo::Testing {
namespace {

using ::testing::HasSubstr;

constexpr float PI = std::numbers::pi_v<float>;

class MeshTest : public SceneTest {
protected:
    // Takes a single part and wraps it into a whole mesh description. The mesh is built afresh
    // from content, without a node or a renderer.
    MeshData Build(std::string_view part) {
        GetRuntime();
        const Json description = Json::Parse(fmt::format(R"({{"parts": [{}]}})", part));
        return ReadContent<const Mesh*>(Service<ContentLibrary>(), description)->Build();
    }

    /// Measured from a point far off, so that any hole, overlap or inside-out triangle spoils it.
    static float Volume(MeshData mesh) {
        mesh.OrientTriangles();
        const auto corner = [&](std::size_t i) { return mesh.vertices[mesh.indices[i]].position + Vec3(7, 11, 13); };
        float volume = 0;
        for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
            // Each triangle and the origin span a tetrahedron with a signed volume, and over a
            // closed surface the parts outside the solid cancel out. Corners 1 and 2 are swapped
            // in the product, which settles the winding that counts as positive.
            volume += glm::dot(corner(i), glm::cross(corner(i + 2) - corner(i), corner(i + 1) - corner(i))) / 6;
        }
        return volume;
    }
};

TEST_F(MeshTest, EveryShapeIsAClosedSolidThatFacesOutwards) {
    // The rounded box is a core of 1, six slabs of 0.5, twelve quarter cylinders and eight eighths
    // of a ball. A rounding of 9 is cut down to half the side, which leaves a ball of radius 1.
    // The second outline repeats its first point and still gives 4 - 1 = 3. In the last case the
    // plain copy keeps the scale of 2 and adds 8, while the other replaces it and adds 1 * 3 * 1,
    // mirrored but still positive.
    const std::pair<const char*, float> cases[] = {
        {R"({"box": [1, 2, 3]})", 6},
        {R"({"box": [2, 2, 2], "round": 0.5, "segments": 8})", 1 + 3 + 3 * PI / 4 + PI / 6},
        {R"({"box": [2, 2, 2], "round": 9, "segments": 16})", 4 * PI / 3},
        {R"({"sphere": 1, "segments": 64, "faceted": true})", 4 * PI / 3},
        {R"({"lathe": [[0, 0], [1, 0], [0, 3]], "segments": 64})", PI},
        {R"({"extrude": [[0, 0], [3, 0], [3, 2], [2, 2], [2, 1], [1, 1], [1, 2], [0, 2]], "depth": 2})", 10},
        {R"({"extrude": [[0, 0], [0, 2], [1, 1], [2, 2], [2, 1], [2, 0], [1, 0], [0, 0]], "depth": 1})", 3},
        {R"({"extrude": [[0, 0], [4, 0], [4, 4], [0, 4]], "depth": 1, "round": 0.2, "segments": 1})", 15.38F},
        {R"({"tube": [[0, 0, 0], [0, 0, -20], [0, 2, -40]], "radius": 0.2, "segments": 48})", 40.33F * PI * 0.04F},
        {R"({"mesh": {"parts": [{"box": 1}]}, "scale": 2, "copies": [[5, 0], {"scale": [-1, 3, 1]}]})", 11},
    };
    for (const auto& [part, volume] : cases) {
        EXPECT_NEAR(Volume(Build(part)), volume, volume * 0.01F) << part;
    }
}

TEST_F(MeshTest, ColoursAndTonesRunFromAShapesBottomToItsTop) {
    const MeshData mesh =
        Build(R"({"box": 2, "position": [0, 5], "color": "#FF0000", "topColor": "#0000FF", "tone": [0.25, 1]})");
    ASSERT_FALSE(mesh.vertices.empty());
    for (const MeshData::Vertex& vertex : mesh.vertices) {
        // The box reaches from y = 4 to 6 and has vertices just at those two heights, so 5 parts
        // them.
        const bool isTop = vertex.position.y > 5;
        EXPECT_EQ(vertex.color.ToHex(), isTop ? "0000FF" : "FF0000");
        EXPECT_EQ(vertex.tone, isTop ? 1 : 0.25F);
    }
}

TEST_F(MeshTest, AShapeThatCannotBeBuiltStopsTheLoad) {
    // In the last case the two-part scale leaves z at 0, which would flatten the copy. The two
    // equal tube points count as one, too few for a line.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"color": "#FFFFFF"})", "exactly one of"},
        {R"({"box": 1, "sphere": 1})", "exactly one of"},
        {R"({"box": [1, 1]})", "three positive sizes"},
        {R"({"box": 1, "depth": 1})", "depth"},
        {R"({"sphere": 1, "segments": 2})", "too few"},
        {R"({"lathe": [[-1, 0], [1, 1]]})", "negative radius"},
        {R"({"extrude": [[0, 0], [2, 2], [2, 0], [0, 1]]})", "crosses itself"},
        {R"({"extrude": [[0, 0], [1, 1], [2, 2]]})", "no area"},
        {R"({"tube": [[1, 1], [1, 1]], "radius": 1})", "too few points"},
        {R"({"sphere": 1, "copies": [{"scale": [1, 1]}]})", "must not be 0"},
    };
    for (const auto& [part, problem] : cases) {
        EXPECT_THAT(LoadError(fmt::format(R"({{"MeshRenderer": {{"mesh": {{"parts": [{}]}}}}}})", part)),
                    HasSubstr(problem));
    }
}

} // namespace
} // namespace Tervallo::Testing
