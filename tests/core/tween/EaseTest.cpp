#include "core/tween/Ease.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Tervallo::Testing {
namespace {

using namespace Core::Tween;

TEST(EaseTest, EveryCurveRunsFromZeroToOneThroughItsKnownPoints) {
    using enum Ease::Type;
    struct Case {
        Ease::Type type;
        float early; ///< At 0.25.
        float late;  ///< At 0.65.
    };
    // clang-format off
    const Case cases[] = {
        {Linear, 0.25000F, 0.65000F},
        {QuadIn, 0.06250F, 0.42250F}, {QuadOut, 0.43750F, 0.87750F}, {QuadOutIn, 0.12500F, 0.75500F},
        {CubicIn, 0.01562F, 0.27463F}, {CubicOut, 0.57812F, 0.95713F}, {CubicInOut, 0.06250F, 0.82850F},
        {QuartIn, 0.00391F, 0.17851F}, {QuartOut, 0.68359F, 0.98499F}, {QuartInOut, 0.03125F, 0.87995F},
        {QuintIn, 0.00098F, 0.11603F}, {QuintOut, 0.76270F, 0.99475F}, {QuintInOut, 0.01562F, 0.91597F},
        {SineIn, 0.07612F, 0.47750F}, {SineOut, 0.38268F, 0.85264F}, {SineInOut, 0.14645F, 0.72700F},
        {CircIn, 0.03175F, 0.24007F}, {CircOut, 0.66144F, 0.93675F}, {CircInOut, 0.06699F, 0.85707F},
        {ExpoIn, 0.00552F, 0.08839F}, {ExpoOut, 0.82322F, 0.98895F}, {ExpoInOut, 0.01562F, 0.93750F},
        {ElasticIn, -0.00510F, 0.05740F}, {ElasticOut, 0.93235F, 0.99160F}, {ElastinInOut, -0.01105F, 0.93827F},
        {BackIn, -0.16115F, -0.30453F}, {BackOut, 1.10846F, 1.26898F}, {BackInOut, -0.18750F, 1.11166F},
        {BounceIn, 0.04114F, 0.07359F}, {BounceOut, 0.47266F, 0.79919F}, {BounceInOut, 0.14063F, 0.84031F},
    };
    // clang-format on
    for (const auto& [type, early, late] : cases) {
        SCOPED_TRACE(EnumName(type));
        EXPECT_NEAR(Ease::Interpolate(0, type), 0, 1e-5);
        EXPECT_NEAR(Ease::Interpolate(0.25F, type), early, 2e-5);
        EXPECT_NEAR(Ease::Interpolate(0.65F, type), late, 2e-5);
        EXPECT_NEAR(Ease::Interpolate(1, type), 1, 1e-5);
        EXPECT_TRUE(std::isfinite(Ease::Interpolate(1.9F, type))) << "a completing step goes past 1";
    }
}

TEST(EaseTest, ACompletingStepPastTheCircleFollowsItAndThenHoldsWhereItEnds) {
    using enum Ease::Type;
    EXPECT_FLOAT_EQ(Ease::Interpolate(1.2F, CircOut), std::sqrt(0.96F));
    EXPECT_FLOAT_EQ(Ease::Interpolate(1.2F, CircInOut), 0.5F * (std::sqrt(0.84F) + 1));
    // Further on the circle's formula has no value: not a number would reach the tween's target.
    EXPECT_EQ(Ease::Interpolate(1.2F, CircIn), 1);
    EXPECT_EQ(Ease::Interpolate(1.6F, CircInOut), 0.5F);
    EXPECT_EQ(Ease::Interpolate(1.5F, CircInOut), 0.5F);
}

} // namespace
} // namespace Tervallo::Testing
