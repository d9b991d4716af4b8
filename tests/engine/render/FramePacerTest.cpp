/*
 * Feeds the pacer made-up times in place of a clock, asking when a frame is due and then beginning
 * it.
 */
#include "engine/render/FramePacer.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Tervallo::Testing {
namespace {

TEST(FramePacerTest, SixtyFramesASecondAndTrueTimeOnAnyMonitor) {
    constexpr double WORK = 0.004;
    for (const double refreshRate : {59.94, 60.0, 75.0, 120.0, 144.0, 1e6}) {
        FramePacer pacer;
        double now = 100;
        double gameTime = 0;
        for (int frame = 0; frame < 600; ++frame) {
            now = pacer.NextDue(now, 60);
            gameTime += pacer.BeginFrame(now);
            // The frame shows at the first refresh after its work is done. At 75 Hz, for example,
            // refreshes are 13.3 ms apart and cannot match 16.7 ms evenly, so the pacer has to
            // even it out over time.
            now = std::ceil((now + WORK) * refreshRate) / refreshRate;
        }
        EXPECT_NEAR(now - 100, 10, 0.05) << refreshRate;
        EXPECT_NEAR(gameTime, 10, 0.05) << refreshRate;
        EXPECT_FALSE(pacer.IsFallingBehind()) << refreshRate;
    }
}

TEST(FramePacerTest, AStallIsReportedAndNotMadeUpFor) {
    FramePacer pacer;
    EXPECT_FLOAT_EQ(pacer.BeginFrame(pacer.NextDue(0, 50)), 0.02F);
    EXPECT_FLOAT_EQ(pacer.BeginFrame(pacer.NextDue(3, 50)), 3);
    // The next frame is due 0.02 after the late one, not at 0.04 where the old schedule stood.
    EXPECT_DOUBLE_EQ(pacer.NextDue(3.001, 50), 3.02);
    EXPECT_FALSE(pacer.IsFallingBehind());
}

TEST(FramePacerTest, AMachineThatIsTooSlowIsNoticedWithinSeconds) {
    FramePacer pacer;
    // Two seconds of frames at 40 a second where 60 are wanted.
    for (int frame = 0; frame < 80; ++frame) {
        std::ignore = pacer.BeginFrame(pacer.NextDue(frame / 40.0, 60));
    }
    EXPECT_TRUE(pacer.IsFallingBehind());
}

} // namespace
} // namespace Tervallo::Testing
