/*
 * Plays a metered game and demands that race frames marked as quiet allocate nothing.
 */
#include "benchmark/MeteredGame.h"
#include "support/DriverTest.h"

namespace Tervallo::Testing {
namespace {

using Benchmark::MeteredGame;
using QuietFramesTest = DriverTest;

TEST_F(QuietFramesTest, ARaceAllocatesOnlyWhenItPlacesRoutesOrShifts) {
    constexpr int FRAMES = 10000;
    MeteredGame game(options);
    int quietFrames = 0;
    std::int64_t otherAllocations = 0;
    for (int count = 0; count < FRAMES; ++count) {
        const MeteredGame::Frame frame = game.RunFrame();
        if (frame.isRace && frame.isQuiet) {
            ++quietFrames;
            EXPECT_EQ(frame.allocations, 0) << "in frame " << count;
        } else {
            otherAllocations += frame.allocations;
        }
    }
    // More than 8000 of the 10000 frames must have been quiet race frames, or the zero check would
    // have covered too little.
    EXPECT_GT(quietFrames, FRAMES * 0.8);
    EXPECT_GT(otherAllocations, 0) << "nothing is being counted";
}

} // namespace
} // namespace Tervallo::Testing
