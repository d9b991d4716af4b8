#include "PagesTest.h"
#include "engine/math/Random.h"

namespace Tervallo::Testing {
namespace {

class TapOrderTest : public PagesTest, public ::testing::WithParamInterface<int> {
protected:
    /// Half of the taps go to where a control was a moment ago, as those of a hasty finger do.
    void TapInHaste(Random& random, int taps) {
        Json::Object controls;
        for (int tap = 0; tap < taps; ++tap) {
            if (controls.empty() || random.Range(0, 2) == 0) {
                controls = State()["buttons"].AsObject();
            }
            if (!controls.empty()) {
                TapAt(controls[random.Range(0, static_cast<int>(controls.size()))].value);
            }
            RunFrames(random.Range(1, 12));
        }
    }

    /// By the ways out that a player would take, each of which must be there.
    void ReturnToMenu() {
        for (int step = 0; step < 10; ++step) {
            RunFrames(150);
            if (CanReach("play")) {
                return;
            }
            const Json state = State();
            const auto ways = {"close", "restart", "quit", "collect"};
            const auto way = std::ranges::find_if(ways, [&](const char* name) { return state["buttons"].Find(name); });
            ASSERT_NE(way, ways.end()) << state.Dump();
            TapAt(state["buttons"][*way]);
        }
        FAIL() << State().Dump();
    }
};

TEST_P(TapOrderTest, NoHasteLeavesThePlayerWithoutAWayBackToTheMenu) {
    SaveLetters(WORD);
    Random random(GetParam());
    for (int round = 0; round < 12; ++round) {
        TapInHaste(random, 40);
        ASSERT_NO_FATAL_FAILURE(ReturnToMenu());
        ASSERT_THAT(Pages(), ::testing::ElementsAre("MainMenu"));
        ASSERT_EQ(State()["race"].AsText(), "ReadyToPlay");
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, TapOrderTest, ::testing::Range(1, 4));

} // namespace
} // namespace Tervallo::Testing
