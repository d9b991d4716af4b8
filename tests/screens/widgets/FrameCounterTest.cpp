/*
 * Feeds a frame counter frames of one fixed length and checks the whole number that it writes into
 * the label on its own node. The counter is opened by hand, as no page does it here.
 */
#include "engine/widgets/Label.h"
#include "game/GameSystem.h"
#include "screens/widgets/UIFPSCounter.h"
#include "support/SceneTest.h"

namespace Tervallo::Testing {
namespace {

struct Rate {
    float frameSeconds;
    const char* shown;
};

void PrintTo(const Rate& rate, std::ostream* stream) {
    *stream << rate.frameSeconds << " s a frame";
}

class FrameCounterTest : public SceneTest, public ::testing::WithParamInterface<Rate> {
protected:
    // The flag is static and outlives the fixture, so the destructor clears it for the tests that
    // follow.
    FrameCounterTest() { Game::GameSystem::ShowFPS = true; }
    ~FrameCounterTest() override { Game::GameSystem::ShowFPS = false; }
};

// The rate is cut to a whole number as it is: a rate a hair below 60 is 59.
TEST_P(FrameCounterTest, ShowsTheFramesOfEachFifthOfASecondCutToAWholeNumber) {
    Node& node = Spawn(R"({"RectTransform": {}, "Label": {}, "UIFPSCounter": {"text": "."}})");
    node.Require<Game::UI::UIFPSCounter>().OnPageOpen();
    // The label stays empty until the first fifth of a second is over, about 12 frames at 60 a
    // second; the limit of 60 keeps a silent counter from looping forever.
    for (int frame = 0; frame < 60 && node.Require<Label>().Text().empty(); ++frame) {
        RunFrames(1, GetParam().frameSeconds);
    }
    EXPECT_EQ(node.Require<Label>().Text(), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(Rates, FrameCounterTest,
                         ::testing::Values(Rate{1.0F / 60, "60"}, Rate{1.0F / 30, "30"}, Rate{1 / 59.9995F, "59"}));

} // namespace
} // namespace Tervallo::Testing
