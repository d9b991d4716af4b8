/*
 * Follows the race hint through its two steps: it shows the car sign at the first target, then the
 * egg sign at the second, then nothing. Ending the race must stop the sequence as well.
 */
#include "course/InGameTutorialDontDropEgg.h"

#include "support/SceneTest.h"

namespace Tervallo::Testing {
namespace {

using RaceHintTest = SceneTest;

TEST_F(RaceHintTest, RidesWithTheCarThenWithTheEggAndEndsWithTheRace) {
    Node& root =
        Spawn(R"({"from": "course/hint", "InGameTutorialDontDropEgg": {"timeForStep2": 1, "timeForStep3": 2}})");
    auto& hint = root.Require<Game::Level::InGameTutorialDontDropEgg>();
    const auto shown = [&] {
        return std::string(NodeAt(root, "Sign/Drive").IsActive() ? "car" : "") +
               (NodeAt(root, "Sign/Egg").IsActive() ? "egg" : "");
    };
    EXPECT_EQ(shown(), "");

    hint.SetTargets(&Spawn(R"({"position": [1, 0]})"), &Spawn(R"({"position": [2, 0]})"));
    hint.OnStartRace();
    // The step times add up: the egg takes over at 1 s and goes at 1 + 2 = 3 s. The checks fall at
    // 0.9, 2.9 and 3.1 s.
    RunSeconds(0.9F);
    EXPECT_EQ(shown(), "car");
    EXPECT_EQ(root.Position().x, 1);
    RunSeconds(2);
    EXPECT_EQ(shown(), "egg");
    EXPECT_EQ(root.Position().x, 2);
    RunSeconds(0.2F);
    EXPECT_EQ(shown(), "");

    hint.OnStartRace();
    EXPECT_EQ(shown(), "car");
    hint.OnEndRace();
    // Runs past the 1 s mark, where a step left pending would bring up the egg.
    RunSeconds(1.5F);
    EXPECT_EQ(shown(), "");
}

} // namespace
} // namespace Tervallo::Testing
