/*
 * Checks curves, colours, random ranges and damping with values worked out by hand, mostly at the
 * limits where rounding, overshoot or a division by almost nothing would show.
 */
#include "engine/math/Color.h"
#include "engine/math/Curve.h"
#include "engine/math/Random.h"

#include <gtest/gtest.h>

#include <set>

namespace Tervallo::Testing {
namespace {

TEST(Curve, IsStraightBetweenTwoKeysAndLevelBeyondThem) {
    const Curve line({{1, 10}, {3, 20}});
    // 1.5 is a quarter of the way from 1 to 3, so the value is a quarter of the way from 10 to 20.
    EXPECT_FLOAT_EQ(line.Evaluate(1.5F), 12.5F);
    EXPECT_EQ(line.Evaluate(-5), 10);
    EXPECT_EQ(line.Evaluate(1e30F), 20);
}

TEST(Curve, NeverOvershootsKeysThatHaveNoSlopes) {
    // A steep rise followed by a nearly flat stretch, where a smooth curve with careless slopes
    // would swing above 1 or dip.
    const Curve step({{0, 0}, {0.1F, 0.95F}, {1, 1}, {2, 1}});
    float previous = 0;
    for (int i = 0; i <= 200; ++i) {
        const float value = step.Evaluate(static_cast<float>(i) / 100);
        EXPECT_GE(value, previous - 1e-6F);
        EXPECT_LE(value, 1);
        previous = value;
    }
}

TEST(Curve, RefusesKeysThatAllButCoincide) {
    // The times differ, so a test for equality alone would let them through.
    EXPECT_THROW(Curve({{0, 1}, {2e-21F, 3}}), std::invalid_argument);
}

TEST(Color, HexRoundsHalvesToEvenAndClamps) {
    EXPECT_EQ((Color{0.5F, 2, -1, 0}).ToHex(), "80FF00");
    // The channels come to 2.5 and 3.5 of 255 and round to the even neighbours 2 and 4. Alpha is
    // left out of the text.
    EXPECT_EQ((Color{2.5F / 255, 3.5F / 255, 0, 1}).ToHex(), "020400");
}

TEST(Color, SurvivesARoundTripThroughHsv) {
    // Grey and black are included because they have no hue to recover.
    for (const std::string hex : {"FF8000", "20C040", "4020C0", "C02060", "808080", "000000"}) {
        EXPECT_EQ(Color::FromHsv(Color::Parse("#" + hex)->ToHsv()).ToHex(), hex);
    }
}

TEST(Random, WholeNumbersCoverTheirRangeAndLeaveOutItsLimit) {
    Random random(7);
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) {
        seen.insert(random.Range(-1, 3));
    }
    EXPECT_EQ(seen, (std::set{-1, 0, 1, 2}));
    // An empty range gives its lower end.
    EXPECT_EQ(random.Range(4, 4), 4);
}

TEST(SmoothDamp, ArrivesWithoutOvershootAtAnyFrameRate) {
    // The last step is five times the smoothing time, so the two seconds are over in two calls.
    // `rate` carries the speed from one call to the next.
    for (const float deltaTime : {1 / 240.0F, 1 / 30.0F, 1.0F}) {
        float value = 0;
        float rate = 0;
        for (int frame = 0; static_cast<float>(frame) * deltaTime < 2; ++frame) {
            value = SmoothDamp(value, 10, rate, 0.2F, deltaTime);
            ASSERT_LE(value, 10);
        }
        EXPECT_NEAR(value, 10, 1e-3);
    }
}

} // namespace
} // namespace Tervallo::Testing
