/*
 * Plays clips written in JSON on a small tree of nodes and checks the poses at chosen moments. A
 * clip moves, turns or scales nodes that its tracks name by path from the player's node. Frames
 * last a sixtieth of a second, from which the expected values follow.
 */
#include "engine/render/ClipPlayer.h"

#include "support/SceneTest.h"

namespace Tervallo::Testing {
namespace {

using ::testing::HasSubstr;
using ClipPlayerTest = SceneTest;

// The first clip is the one played by default. It lasts 2 seconds, its latest key, although its
// scale track ends after 1 and then holds.
constexpr std::string_view PLAYER = R"({"children": {"Arm": {"children": {"Hand": {}}}}, "ClipPlayer": {"clips": [
    {"name": "Reach", "tracks": [
        {"node": "Arm/Hand", "property": "position", "keys": [[0, [1, 0]], [2, [5, 2]]]},
        {"node": "Arm", "property": "scale", "keys": [[0, 1], [1, [2, 3]]]}]},
    {"name": "Spin", "loop": true, "tracks": [{"property": "rotation", "keys": [[0, 0], [1, 120]]}]}]}})";

TEST_F(ClipPlayerTest, AClipRunsInScaledTimeAndHoldsItsLastPose) {
    Node& root = Spawn(PLAYER);
    const Node& hand = NodeAt(root, "Arm/Hand");
    auto& player = root.Require<ClipPlayer>();
    EXPECT_EQ(player.DefaultClipLength(), 2);
    player.Play();
    EXPECT_EQ(hand.LocalPosition(), Vec3(1, 0, 0));

    GameClock().SetTimeScale(2);
    // 30 frames are half a second, doubled to 1 by the time scale. That is halfway between x = 1
    // and x = 5, so 3.
    RunFrames(30);
    EXPECT_NEAR(hand.LocalPosition().x, 3, 0.001F);
    // One frame more than the clip needs, so that rounding cannot leave it just short of its end.
    RunFrames(31);
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_EQ(hand.LocalPosition(), Vec3(5, 2, 0));
    EXPECT_EQ(NodeAt(root, "Arm").LocalScale(), Vec3(2, 3, 1));

    // Goes back to the first pose without starting to play, so five frames later the hand is still
    // there.
    player.Rewind();
    RunFrames(5);
    EXPECT_EQ(hand.LocalPosition(), Vec3(1, 0, 0));
}

TEST_F(ClipPlayerTest, ALoopGoesRoundUntilItIsStopped) {
    Node& root = Spawn(PLAYER);
    auto& player = root.Require<ClipPlayer>();
    player.Play("Spin");
    // 2.5 seconds at 120 degrees each leave the loop halfway through its third round, at 60.
    RunFrames(150);
    player.Stop();
    RunFrames(10);
    EXPECT_NEAR(AngleAboutZ(root.LocalRotation()), 60, 0.01F);
    EXPECT_THROW(player.Play("Wave"), std::invalid_argument);
}

TEST_F(ClipPlayerTest, ItPlaysOnWhenOneOfItsNodesIsDestroyed) {
    Node& root = Spawn(PLAYER);
    root.Require<ClipPlayer>().Play();
    NodeAt(root, "Arm/Hand").Destroy();
    // The destroyed hand had a track in the same clip; the arm's track must still reach its last
    // key at 1 second.
    RunSeconds(1.5F);
    EXPECT_EQ(NodeAt(root, "Arm").LocalScale(), Vec3(2, 3, 1));
}

TEST_F(ClipPlayerTest, AFaultyTrackStopsTheLoad) {
    const std::pair<const char*, const char*> cases[] = {
        {R"("node": "Leg", "property": "scale", "keys": [[0, 1]])", "no such node"},
        {R"("property": "weight", "keys": [[0, 1]])", "no such property"},
        {R"("property": "scale", "keys": [[1, 1], [1, 2]])", "must rise"},
        {R"("property": "scale", "keys": [[0, [1, 2, 3, 4, 5]]])", "one to four"},
        {R"("property": "position", "keys": [[0, [0, 0]], [1, 16]])", "a place is [x, y] or [x, y, z]"},
    };
    // Each case is the inside of one track, and the format string wraps it into a whole player.
    for (const auto& [track, problem] : cases) {
        EXPECT_THAT(LoadError(fmt::format(R"({{"ClipPlayer": {{"clips": [{{"tracks": [{{{}}}]}}]}}}})", track)),
                    HasSubstr(problem));
    }
}

} // namespace
} // namespace Tervallo::Testing
