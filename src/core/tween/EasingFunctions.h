// The class of each named easing curve. Tweens share one object of each, through Ease::GetFunction.
#pragma once

#include "core/tween/Ease.h"

#include <algorithm>
#include <cmath>

namespace Tervallo::Core::Tween::Ease {
namespace Formulas {

using Formula = float (*)(float);

// Each family is its "in" curve. The "out" curve is that one run backwards, and "in-out" is one after the other.

template <int Exponent>
float Power(float in_p) {
    if constexpr (Exponent == 1) {
        return in_p;
    } else {
        return in_p * Power<Exponent - 1>(in_p);
    }
}

inline float Sine(float in_p) {
    return std::sin((in_p - 1) * HALF_PI) + 1;
}

inline float Circ(float in_p) {
    // A completing step can go past the circle, where the formula has no value. Holding where the circle ends keeps
    // not-a-number from the tween's target and callbacks, and is continuous with the curve.
    return 1 - std::sqrt(std::max(1 - in_p * in_p, 0.0F));
}

inline float Expo(float in_p) {
    return in_p == 0 ? 0 : std::exp2(10 * (in_p - 1));
}

inline float Elastic(float in_p) {
    constexpr float FREQUENCY = 13 * HALF_PI;
    return std::sin(FREQUENCY * in_p) * std::exp2(10 * (in_p - 1));
}

inline float Back(float in_p) {
    return Power<3>(in_p) - in_p * std::sin(PI * in_p);
}

template <Formula In>
float Out(float in_p) {
    return 1 - In(1 - in_p);
}

template <Formula In>
float InOut(float in_p) {
    return in_p < 0.5F ? 0.5F * In(2 * in_p) : 1 - 0.5F * In(2 - 2 * in_p);
}

} // namespace Formulas

template <Formulas::Formula Formula>
class FormulaEasingFunction final : public IEasingFunction {
public:
    [[nodiscard]] float Interpolate(float p) const override { return Formula(p); }
};

using LinearEasingFunction = FormulaEasingFunction<Formulas::Power<1>>;
using QuadInEasingFunction = FormulaEasingFunction<Formulas::Power<2>>;
using QuadOutEasingFunction = FormulaEasingFunction<Formulas::Out<Formulas::Power<2>>>;
using QuadOutInEasingFunction = FormulaEasingFunction<Formulas::InOut<Formulas::Power<2>>>;
using CubicInEasingFunction = FormulaEasingFunction<Formulas::Power<3>>;
using CubicOutEasingFunction = FormulaEasingFunction<Formulas::Out<Formulas::Power<3>>>;
using CubicInOutEasingFunction = FormulaEasingFunction<Formulas::InOut<Formulas::Power<3>>>;
using QuartInEasingFunction = FormulaEasingFunction<Formulas::Power<4>>;
using QuartOutEasingFunction = FormulaEasingFunction<Formulas::Out<Formulas::Power<4>>>;
using QuartInOutEasingFunction = FormulaEasingFunction<Formulas::InOut<Formulas::Power<4>>>;
using QuintInEasingFunction = FormulaEasingFunction<Formulas::Power<5>>;
using QuintOutEasingFunction = FormulaEasingFunction<Formulas::Out<Formulas::Power<5>>>;
using QuintInOutEasingFunction = FormulaEasingFunction<Formulas::InOut<Formulas::Power<5>>>;
using SineInEasingFunction = FormulaEasingFunction<Formulas::Sine>;
using SineOutEasingFunction = FormulaEasingFunction<Formulas::Out<Formulas::Sine>>;
using SineInOutEasingFunction = FormulaEasingFunction<Formulas::InOut<Formulas::Sine>>;
using CircInEasingFunction = FormulaEasingFunction<Formulas::Circ>;
using CircOutEasingFunction = FormulaEasingFunction<Formulas::Out<Formulas::Circ>>;
using CircInOutEasingFunction = FormulaEasingFunction<Formulas::InOut<Formulas::Circ>>;
using ExpoInEasingFunction = FormulaEasingFunction<Formulas::Expo>;
using ExpoOutEasingFunction = FormulaEasingFunction<Formulas::Out<Formulas::Expo>>;
using ExpoInOutEasingFunction = FormulaEasingFunction<Formulas::InOut<Formulas::Expo>>;
using ElasticInEasingFunction = FormulaEasingFunction<Formulas::Elastic>;
using ElasticOutEasingFunction = FormulaEasingFunction<Formulas::Out<Formulas::Elastic>>;
using ElastinInOutEasingFunction = FormulaEasingFunction<Formulas::InOut<Formulas::Elastic>>;
using BackInEasingFunction = FormulaEasingFunction<Formulas::Back>;
using BackOutEasingFunction = FormulaEasingFunction<Formulas::Out<Formulas::Back>>;
using BackInOutEasingFunction = FormulaEasingFunction<Formulas::InOut<Formulas::Back>>;
using BounceInEasingFunction = FormulaEasingFunction<BounceEaseIn>;
using BounceOutEasingFunction = FormulaEasingFunction<BounceEaseOut>;
using BounceInOutEasingFunction = FormulaEasingFunction<BounceEaseInOut>;

} // namespace Tervallo::Core::Tween::Ease
