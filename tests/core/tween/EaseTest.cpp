/*
 * Checks Ease::Interpolate in three ways: against rounded values at two points of each curve,
 * against the curves' formulas bit for bit, and beyond progress 1, where the last step of a tween
 * can land. The rounded table stands apart from the formulas, so a mistake shared by a formula and
 * the curve still shows. The last two tests meet at the circle curves: where a formula gives not a
 * number, one skips the comparison and the other states the value to hold.
 */
#include "core/tween/Ease.h"

#include <gtest/gtest.h>

#include <cmath>
#include <iterator>

namespace Tervallo::Testing {
namespace {

using namespace Core::Tween;

TEST(EaseTest, EveryCurveRunsFromZeroToOneThroughItsKnownPoints) {
    using enum Ease::Type;
    // One point on each side of 0.5 reaches both halves of the in-out curves. CubicInOut at 0.65:
    // f = 1.3 - 2 = -0.7, and 0.5 · -0.343 + 1 = 0.8285.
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
        // A wider tolerance than at the ends, because the table is rounded to five places.
        EXPECT_NEAR(Ease::Interpolate(0.25F, type), early, 2e-5);
        EXPECT_NEAR(Ease::Interpolate(0.65F, type), late, 2e-5);
        EXPECT_NEAR(Ease::Interpolate(1, type), 1, 1e-5);
        EXPECT_TRUE(std::isfinite(Ease::Interpolate(1.9F, type))) << "a completing step goes past 1";
    }
}

// Each curve's own formula, worked left to right in single precision. The out and in-out curves are not the in-curve
// turned around: 1 - (1 - p)² loses low bits near 0 that (2 - p)·p keeps, and the tweens must show the same values.
namespace Formula {

constexpr float PI = 3.1415927F;
constexpr float HALF_PI = 1.5707964F;
// Equals 6.5 · PI, so sin(E) is 1: that is what makes ElasticIn end at 1 and ElasticOut start at
// 0.
constexpr float E = 20.420353F;

float BounceEaseOut(float p) {
    if (p < 0.36363637F) {
        return 121 * p * p * 0.0625F;
    }
    if (p < 0.72727275F) {
        return 9.075F * p * p - 9.9F * p + 3.4F;
    }
    if (p < 0.9F) {
        return 12.066482F * p * p - 19.635458F * p + 8.898061F;
    }
    return 10.8F * p * p - 20.52F * p + 10.72F;
}

// The out-curve turned around: 0.25 takes BounceEaseOut(0.75) = 0.95886 and gives 0.04114.
float BounceEaseIn(float p) {
    return 1 - BounceEaseOut(1 - p);
}

} // namespace Formula

TEST(EaseTest, EveryCurveIsItsFormulaToTheLastBit) {
    using namespace Formula;
    using enum Ease::Type;
    using std::cos, std::exp2, std::sin, std::sqrt;
    struct Case {
        Ease::Type type;
        // A plain function pointer is enough, as the lambdas capture nothing.
        float (*formula)(float p);
    };
    // clang-format off
    const Case cases[] = {
        {Linear, [](float p) { return p; }},
        {QuadIn, [](float p) { return p * p; }},
        {QuadOut, [](float p) { return -((p - 2) * p); }},
        {QuadOutIn, [](float p) { return p < 0.5F ? 2 * p * p : (4 * p - 2 * p * p) - 1; }},
        {CubicIn, [](float p) { return p * p * p; }},
        {CubicOut, [](float p) { const float f = p - 1; return f * f * f + 1; }},
        {CubicInOut, [](float p) { const float f = 2 * p - 2; return p < 0.5F ? 4 * p * p * p : 0.5F * f * f * f + 1; }},
        {QuartIn, [](float p) { return p * p * p * p; }},
        {QuartOut, [](float p) { const float f = p - 1; return f * f * f * (1 - p) + 1; }},
        {QuartInOut, [](float p) { const float f = p - 1; return p < 0.5F ? 8 * p * p * p * p : -8 * f * f * f * f + 1; }},
        {QuintIn, [](float p) { return p * p * p * p * p; }},
        {QuintOut, [](float p) { const float f = p - 1; return f * f * f * f * f + 1; }},
        {QuintInOut, [](float p) {
            // Runs from -1 to 0 over the second half, which takes the result from 0.5 to 1.
            const float f = 2 * p - 2;
            return p < 0.5F ? 16 * p * p * p * p * p : 0.5F * f * f * f * f * f + 1;
        }},
        {SineIn, [](float p) { return sin((p - 1) * HALF_PI) + 1; }},
        {SineOut, [](float p) { return sin(p * HALF_PI); }},
        {SineInOut, [](float p) { return 0.5F * (1 - cos(p * PI)); }},
        {CircIn, [](float p) { return 1 - sqrt(1 - p * p); }},
        {CircOut, [](float p) { return sqrt((2 - p) * p); }},
        {CircInOut, [](float p) {
            // Between 0.5 and 1.5 the product of the two brackets is negative, so the minus gives
            // the root a positive number; past 1.5 it has no value.
            return p < 0.5F ? 0.5F * (1 - sqrt(1 - 4 * p * p)) : 0.5F * (sqrt(-((2 * p - 3) * (2 * p - 1))) + 1);
        }},
        {ExpoIn, [](float p) { return p == 0 ? p : exp2(10 * (p - 1)); }},
        {ExpoOut, [](float p) { return p == 1 ? 1 : 1 - exp2(-10 * p); }},
        {ExpoInOut, [](float p) {
            // Without this, 0 would give 0.5 · 2^-10, about 0.0005, and 1 would give about 0.9995.
            if (p == 0 || p == 1) {
                return p;
            }
            return p < 0.5F ? 0.5F * exp2(20 * p - 10) : -0.5F * exp2(10 - 20 * p) + 1;
        }},
        {ElasticIn, [](float p) { return sin(E * p) * exp2(10 * (p - 1)); }},
        {ElasticOut, [](float p) { return sin(-E * (p + 1)) * exp2(-10 * p) + 1; }},
        {ElastinInOut, [](float p) {
            const float q = 2 * p;
            // The second half's own progress. The + 2 inside the halving amounts to 0.5 ·
            // ElasticOut(r) + 0.5.
            const float r = q - 1;
            return p < 0.5F ? 0.5F * sin(E * q) * exp2(10 * (q - 1)) : 0.5F * (sin(-E * (r + 1)) * exp2(-10 * r) + 2);
        }},
        {BackIn, [](float p) { return p * p * p + p * sin(-PI * p); }},
        {BackOut, [](float p) { const float f = 1 - p; return 1 - (f * f * f - f * sin(f * PI)); }},
        {BackInOut, [](float p) {
            if (p < 0.5F) {
                const float f = 2 * p;
                // Goes below 0 first: at p = 0.25, f is 0.5 and the result 0.5 · (0.125 - 0.5) =
                // -0.1875.
                return 0.5F * (f * f * f - f * sin(f * PI));
            }
            // On paper 2 - 2p, but a regrouping can round differently.
            const float f = 1 - (2 * p - 1);
            return 0.5F * (1 - (f * f * f - f * sin(f * PI))) + 0.5F;
        }},
        {BounceIn, BounceEaseIn},
        {BounceOut, BounceEaseOut},
        {BounceInOut, [](float p) { return p < 0.5F ? 0.5F * BounceEaseIn(2 * p) : 0.5F * BounceEaseOut(2 * p - 1) + 0.5F; }},
    };
    // clang-format on
    static_assert(std::size(cases) == static_cast<std::size_t>(BounceInOut) + 1);
    for (const auto& [type, formula] : cases) {
        SCOPED_TRACE(EnumName(type));
        // 0.5 is where the in-out curves change halves; 0.22, 0.41, 0.8 and 0.93 fall into the
        // four pieces of BounceEaseOut; 1.19 is a last step that overshoots.
        for (const float value : {0.0F, 0.03F, 0.1F, 0.22F, 0.41F, 0.5F, 0.59F, 0.65F, 0.8F, 0.93F, 1.0F, 1.19F}) {
            // Read at run time, so that the compiler works no formula out in its own arithmetic.
            const volatile float read = value;
            const float p = read;
            const float expected = formula(p);
            // Of these values only CircIn at 1.19 gets here, where 1 - 1.4161 is negative. Not a
            // number is unequal even to itself, so the comparison would fail whatever Interpolate
            // returned.
            if (std::isnan(expected)) {
                continue; // Past the circle, where the formula has no value: the next test.
            }
            EXPECT_EQ(Ease::Interpolate(p, type), expected) << "at " << p;
        }
    }
}

TEST(EaseTest, ACompletingStepPastTheCircleFollowsItAndThenHoldsWhereItEnds) {
    using enum Ease::Type;
    // (2 - 1.2) · 1.2 = 0.96: past 1 the curve has already turned down, to about 0.98.
    EXPECT_FLOAT_EQ(Ease::Interpolate(1.2F, CircOut), std::sqrt(0.96F));
    EXPECT_FLOAT_EQ(Ease::Interpolate(1.2F, CircInOut), 0.5F * (std::sqrt(0.84F) + 1));
    // Further on the circle's formula has no value: not a number would reach the tween's target.
    EXPECT_EQ(Ease::Interpolate(1.2F, CircIn), 1);
    // At 1.5 the root is 0 and the curve 0.5 · (0 + 1); beyond that it keeps this 0.5 and does not
    // return to 1.
    EXPECT_EQ(Ease::Interpolate(1.6F, CircInOut), 0.5F);
    EXPECT_EQ(Ease::Interpolate(1.5F, CircInOut), 0.5F);
}

} // namespace
} // namespace Tervallo::Testing
