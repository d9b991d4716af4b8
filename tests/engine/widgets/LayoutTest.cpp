/*
 * Checks where widgets land on the screen and which faulty widget descriptions fail to load.
 * Screens are spawned from JSON, a layout is brought about by running a frame or forcing it, and
 * positions are read back as pixels through the root's Canvas. The expected numbers start from a
 * screen of 540 by 960, with y growing upwards from the lower edge.
 */
#include "engine/widgets/Canvas.h"
#include "engine/widgets/GridLayout.h"
#include "engine/widgets/RectTransform.h"
#include "support/WidgetTest.h"

namespace Tervallo::Testing {
namespace {

class LayoutTest : public WidgetTest {
protected:
    static RectTransform& RectAt(Node& root, std::string_view path) {
        return NodeAt(root, path).Require<RectTransform>();
    }
    // The root must carry the Canvas, as it does the conversion. What is measured is the node's
    // position, which for a rectangle is its pivot.
    static Vec2 PixelsAt(Node& root, std::string_view path) {
        return root.Require<Canvas>().WorldToScreen(NodeAt(root, path).Position());
    }
};

TEST_F(LayoutTest, AnchorsFollowTheWindowEvenOnInactiveNodes) {
    Node& root =
        SpawnScreen(R"("Page": {"active": false, "RectTransform": {"stretch": true, "size": [-40, 0]}, "children": {
        "Corner": {"RectTransform": {"anchor": [1, 1], "pivot": [1, 1], "position": [-10, -20], "size": [50, 30]}}}})");
    // Page is 540 - 40 = 500 wide and centred, so its right edge is at 520. Corner's pivot lies 10
    // left of that and 20 below the top at 960.
    EXPECT_THAT(PixelsAt(root, "Page/Corner"), IsNear(Vec2(510, 940)));

    const struct {
        Vec2i screen;
        Vec2 pageSize;
        Vec2 corner;
    } cases[] = {{{1080, 2400}, {500, 1200}, {1020, 2360}}, {{960, 960}, {920, 960}, {930, 940}}};
    // The smaller ratio to 540 by 960 sets the scale: 1080 by 2400 gives min(2, 2.5) = 2 and a
    // canvas of 540 by 1200, so the corner is (510, 1180) * 2.
    for (const auto& [screen, pageSize, corner] : cases) {
        Service<Screen>().size = screen;
        RunFrames(1);
        EXPECT_THAT(RectAt(root, "Page").LocalRect().size, IsNear(pageSize));
        EXPECT_THAT(PixelsAt(root, "Page/Corner"), IsNear(corner));
        EXPECT_EQ(RectAt(root, "Page/Corner").AnchoredPosition(), Vec2(-10, -20));
        // The corner is the upper right end of the rectangle, so a point down and left of it is
        // inside.
        EXPECT_TRUE(RectAt(root, "Page/Corner").ContainsScreenPoint(corner - 5.0F));
        EXPECT_FALSE(RectAt(root, "Page/Corner").ContainsScreenPoint(corner + 5.0F));
    }
}

TEST_F(LayoutTest, ATemplateIsAnchoredInItsNewParent) {
    WriteContent("badge", R"({"RectTransform": {"anchor": [0, 1], "position": [10, -10]}})");
    Node& root = SpawnScreen("");
    Node& badge = Service<ContentLibrary>().GetBlueprint("badge").Instantiate(&root);
    EXPECT_THAT(root.Require<Canvas>().WorldToScreen(badge.Position()), IsNear(Vec2(10, 950)));

    // A node moved directly must report the move in its anchored position too: 10 + 5 = 15.
    badge.SetLocalPosition(badge.LocalPosition() + AXIS_X * 5.0F);
    EXPECT_THAT(badge.Require<RectTransform>().AnchoredPosition(), IsNear(Vec2(15, -10)));
}

TEST_F(LayoutTest, AGridSkipsInactiveCellsAndCanBeForced) {
    Node& root = SpawnScreen(R"("Grid": {"RectTransform": {"stretch": true},
        "GridLayout": {"cellSize": [100, 80], "spacing": [20, 10], "columns": 2, "paddingTop": 5},
        "children": {"Cell": {"RectTransform": {}, "copies": [{}, {"active": false}, {}, {}]}}})");
    Canvas::ForceLayout();
    // Two columns take 100 + 20 + 100 = 220, centred in 540 from x = 160, so the first cell's
    // middle is at 210. The first row's is at 960 - 5 - 40 = 915.
    EXPECT_THAT(PixelsAt(root, "Grid/Cell1"), IsNear(Vec2(210, 915)));
    EXPECT_THAT(PixelsAt(root, "Grid/Cell3"), IsNear(Vec2(330, 915)));
    EXPECT_THAT(PixelsAt(root, "Grid/Cell4"), IsNear(Vec2(210, 825)));
    EXPECT_EQ(RectAt(root, "Grid/Cell4").LocalRect().size, Vec2(100, 80));

    // Cell2 now takes the second place, which pushes Cell4 from the first to the second column of
    // the lower row.
    NodeAt(root, "Grid/Cell2").SetActive(true);
    RunFrames(1);
    EXPECT_THAT(PixelsAt(root, "Grid/Cell4"), IsNear(Vec2(330, 825)));
}

TEST_F(LayoutTest, FaultyWidgetsAreRefused) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"Image": {}})", "RectTransform"},
        {R"({"Canvas": {"referenceSize": [100, 100]}})", "RectTransform"},
        {R"({"RectTransform": {}, "Label": {"gradient": ["#FFFFFF"]}})", "gradient"},
        {R"({"RectTransform": {}, "ScrollView": {"content": "."}})", "window"},
        {R"({"GridLayout": {"columns": 0}})", "columns"}};
    for (const auto& [json, cause] : cases) {
        // The message has to name the cause, so a case that fails for another reason does not
        // pass.
        EXPECT_THAT(LoadError(json), ::testing::HasSubstr(cause));
    }
}

} // namespace
} // namespace Tervallo::Testing
