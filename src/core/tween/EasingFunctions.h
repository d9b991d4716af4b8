// The class of each named easing curve. Tweens share one object of each, through Ease::GetFunction.
#pragma once

#include "core/tween/Ease.h"

#include <algorithm>
#include <cmath>

namespace Tervallo::Core::Tween::Ease {
namespace Formulas {

using Formula = float (*)(float);

// Each curve is worked out as its own formula, in single precision and in this order of operations. An out curve is
// not its in curve run backwards: 1 - (1 - p)² loses the low bits near 0 that (2 - p)·p keeps.

inline constexpr float ELASTIC_FREQUENCY = 20.420353F; ///< 13·HALF_PI

inline float Linear(float p) {
    return p;
}

inline float QuadIn(float p) {
    return p * p;
}

inline float QuadOut(float p) {
    return -((p - 2) * p);
}

// Slow at both ends and fastest in the middle: 0.25 gives 0.125 and 0.75 gives 0.875. Both pieces
// give 0.5 at the middle, so the curve does not jump.
inline float QuadOutIn(float p) {
    return p < 0.5F ? 2 * p * p : (4 * p - 2 * p * p) - 1;
}

inline float CubicIn(float p) {
    return p * p * p;
}

// f runs from -1 to 0. An odd power keeps its sign, so adding 1 lifts the curve from 0 to 1.
inline float CubicOut(float p) {
    const float f = p - 1;
    return f * f * f + 1;
}

inline float CubicInOut(float p) {
    if (p < 0.5F) {
        return 4 * p * p * p;
    }
    // The second half rescales p so that f runs from -1 to 0; half its cube then climbs from -0.5
    // to 0. For 0.75, f is -0.5 and the result 0.9375, the mirror of 0.0625 at 0.25.
    const float f = 2 * p - 2;
    return 0.5F * f * f * f + 1;
}

inline float QuartIn(float p) {
    return p * p * p * p;
}

inline float QuartOut(float p) {
    const float f = p - 1;
    // A fourth power would lose the sign of f. The last factor is therefore 1 - p, which is -f,
    // and keeps the product negative: 0.5 gives -0.125 * 0.5 + 1 = 0.9375.
    return f * f * f * (1 - p) + 1;
}

inline float QuartInOut(float p) {
    if (p < 0.5F) {
        return 8 * p * p * p * p;
    }
    // Here f is not doubled as in the cubic and quintic curves, so it runs from -0.5 to 0 and the
    // factor is -8. At the middle that is -8 * 0.0625 + 1 = 0.5, where the first half ends.
    const float f = p - 1;
    return -8 * f * f * f * f + 1;
}

inline float QuintIn(float p) {
    return p * p * p * p * p;
}

inline float QuintOut(float p) {
    const float f = p - 1;
    return f * f * f * f * f + 1;
}

inline float QuintInOut(float p) {
    if (p < 0.5F) {
        return 16 * p * p * p * p * p;
    }
    // As in CubicInOut, f runs from -1 to 0. For 0.75 it is -0.5, which gives 0.984375.
    const float f = 2 * p - 2;
    return 0.5F * f * f * f * f * f + 1;
}

inline float SineIn(float p) {
    // The quarter of the sine from -1 up to 0, lifted by 1. It starts flat and is steepest at the
    // end.
    return std::sin((p - 1) * HALF_PI) + 1;
}

inline float SineOut(float p) {
    return std::sin(p * HALF_PI);
}

inline float SineInOut(float p) {
    return 0.5F * (1 - std::cos(p * PI));
}

// A completing step can go past the circle, where its formula has no value. Holding where the circle ends keeps
// not-a-number from the tween's target and callbacks, and is continuous with the curve.
inline float CircleRoot(float in_square) {
    return std::sqrt(std::max(in_square, 0.0F));
}

// A quarter circle that starts flat: 0.6 gives 1 - 0.8 = 0.2. Past 1 the root is held at 0, so the
// result stays at 1.
inline float CircIn(float p) {
    return 1 - CircleRoot(1 - p * p);
}

inline float CircOut(float p) {
    // The product equals 1 - (1 - p)², so 0.4 gives the root of 0.64, which is 0.8. It turns
    // negative only below 0 or above 2; between 1 and 2 the curve comes back down the circle.
    return CircleRoot((2 - p) * p);
}

inline float CircInOut(float p) {
    if (p < 0.5F) {
        return 0.5F * (1 - CircleRoot(1 - 4 * p * p));
    }
    // The product equals 1 - (2p - 2)². For 0.7 it is 0.64, so the result is 0.5 * (0.8 + 1) =
    // 0.9, the mirror of 0.1 at 0.3.
    return 0.5F * (CircleRoot(-((2 * p - 3) * (2 * p - 1))) + 1);
}

inline float ExpoIn(float p) {
    // The power never reaches 0: at the start it would give 2^-10, about 0.001, and the target
    // would jump on its first step. The exact 0 is therefore returned by itself.
    return p == 0 ? p : std::exp2(10 * (p - 1));
}

inline float ExpoOut(float p) {
    // The same gap lies at the other end here: without the special case, 1 would give about 0.999.
    return p == 1 ? 1 : 1 - std::exp2(-10 * p);
}

inline float ExpoInOut(float p) {
    // Both ends need the exact value, as the powers miss them by about 0.0005. At the middle both
    // halves give 0.5.
    if (p == 0 || p == 1) {
        return p;
    }
    return p < 0.5F ? 0.5F * std::exp2(20 * p - 10) : -0.5F * std::exp2(10 - 20 * p) + 1;
}

// A sine of 13 quarter waves under a power that grows from about 0.001 to 1. The odd number of
// quarters puts the sine at 1 when p is 1, so the curve ends exactly on its goal; on the way it
// also swings below 0.
inline float ElasticIn(float p) {
    return std::sin(ELASTIC_FREQUENCY * p) * std::exp2(10 * (p - 1));
}

inline float ElasticOut(float p) {
    // At 0 the sine is -1 and the power 1, so the curve starts at 0. The shift by p + 1 places the
    // sine there, and the swings around 1 then die away.
    return std::sin(-ELASTIC_FREQUENCY * (p + 1)) * std::exp2(-10 * p) + 1;
}

inline float ElastinInOut(float p) {
    const float q = 2 * p;
    if (p < 0.5F) {
        return 0.5F * std::sin(ELASTIC_FREQUENCY * q) * std::exp2(10 * (q - 1));
    }
    // r restarts at 0 for the second half. There the sine is -1, so the sum is 1 and the result
    // 0.5, where the first half stops.
    const float r = q - 1;
    return 0.5F * (std::sin(-ELASTIC_FREQUENCY * (r + 1)) * std::exp2(-10 * r) + 2);
}

inline float BackIn(float p) {
    // The sine term pulls the curve below 0 before it rises: 0.5 gives 0.125 - 0.5 = -0.375. It
    // vanishes at 0 and at 1, which leaves the ends exact.
    return p * p * p + p * std::sin(-PI * p);
}

inline float BackOut(float p) {
    // BackIn mirrored through f, so it overshoots above 1: 0.5 gives 1.375.
    const float f = 1 - p;
    return 1 - (f * f * f - f * std::sin(f * PI));
}

inline float BackInOut(float p) {
    if (p < 0.5F) {
        const float f = 2 * p;
        return 0.5F * (f * f * f - f * std::sin(f * PI));
    }
    // f falls from 1 to 0 over the second half. For 0.75 it is 0.5, which gives 0.5 * 1.375 + 0.5
    // = 1.1875; at 0.25 the first half gives -0.1875.
    const float f = 1 - (2 * p - 1);
    return 0.5F * (1 - (f * f * f - f * std::sin(f * PI))) + 0.5F;
}

} // namespace Formulas

// Makes a separate class from each formula, so that a plain function fits behind IEasingFunction.
// The objects hold no state, which is why all tweens can share one.
template <Formulas::Formula Formula>
class FormulaEasingFunction final : public IEasingFunction {
public:
    [[nodiscard]] float Interpolate(float p) const override { return Formula(p); }
};

using LinearEasingFunction = FormulaEasingFunction<Formulas::Linear>;
using QuadInEasingFunction = FormulaEasingFunction<Formulas::QuadIn>;
using QuadOutEasingFunction = FormulaEasingFunction<Formulas::QuadOut>;
using QuadOutInEasingFunction = FormulaEasingFunction<Formulas::QuadOutIn>;
using CubicInEasingFunction = FormulaEasingFunction<Formulas::CubicIn>;
using CubicOutEasingFunction = FormulaEasingFunction<Formulas::CubicOut>;
using CubicInOutEasingFunction = FormulaEasingFunction<Formulas::CubicInOut>;
using QuartInEasingFunction = FormulaEasingFunction<Formulas::QuartIn>;
using QuartOutEasingFunction = FormulaEasingFunction<Formulas::QuartOut>;
using QuartInOutEasingFunction = FormulaEasingFunction<Formulas::QuartInOut>;
using QuintInEasingFunction = FormulaEasingFunction<Formulas::QuintIn>;
using QuintOutEasingFunction = FormulaEasingFunction<Formulas::QuintOut>;
using QuintInOutEasingFunction = FormulaEasingFunction<Formulas::QuintInOut>;
using SineInEasingFunction = FormulaEasingFunction<Formulas::SineIn>;
using SineOutEasingFunction = FormulaEasingFunction<Formulas::SineOut>;
using SineInOutEasingFunction = FormulaEasingFunction<Formulas::SineInOut>;
using CircInEasingFunction = FormulaEasingFunction<Formulas::CircIn>;
using CircOutEasingFunction = FormulaEasingFunction<Formulas::CircOut>;
using CircInOutEasingFunction = FormulaEasingFunction<Formulas::CircInOut>;
using ExpoInEasingFunction = FormulaEasingFunction<Formulas::ExpoIn>;
using ExpoOutEasingFunction = FormulaEasingFunction<Formulas::ExpoOut>;
using ExpoInOutEasingFunction = FormulaEasingFunction<Formulas::ExpoInOut>;
using ElasticInEasingFunction = FormulaEasingFunction<Formulas::ElasticIn>;
using ElasticOutEasingFunction = FormulaEasingFunction<Formulas::ElasticOut>;
using ElastinInOutEasingFunction = FormulaEasingFunction<Formulas::ElastinInOut>;
using BackInEasingFunction = FormulaEasingFunction<Formulas::BackIn>;
using BackOutEasingFunction = FormulaEasingFunction<Formulas::BackOut>;
using BackInOutEasingFunction = FormulaEasingFunction<Formulas::BackInOut>;
using BounceInEasingFunction = FormulaEasingFunction<BounceEaseIn>;
using BounceOutEasingFunction = FormulaEasingFunction<BounceEaseOut>;
using BounceInOutEasingFunction = FormulaEasingFunction<BounceEaseInOut>;

} // namespace Tervallo::Core::Tween::Ease
