/*
 * Finds the shared object of an easing curve and works out the bounce curves. GetFunction indexes
 * a constant table by the value of the enum, and Interpolate evaluates through the object it
 * finds. The in and in-out bounces are both built from BounceEaseOut, so a change to its pieces
 * alters all three.
 */
#include "core/tween/Ease.h"

#include "core/tween/EasingFunctions.h"

#include <array>

namespace Tervallo::Core::Tween::Ease {
namespace {

template <class Function>
const Function SHARED{};

template <class... Functions>
constexpr std::array<const IEasingFunction*, sizeof...(Functions)> TABLE_OF{&SHARED<Functions>...};

} // namespace

// The value of the enum is the index, so the rows must keep the order of Type. The assertion
// compares the count alone: two swapped rows would still compile.
const IEasingFunction& GetFunction(Type ease) {
    // clang-format off
    static constexpr auto EASING_FUNCTIONS = TABLE_OF<
        LinearEasingFunction,
        QuadInEasingFunction, QuadOutEasingFunction, QuadOutInEasingFunction,
        CubicInEasingFunction, CubicOutEasingFunction, CubicInOutEasingFunction,
        QuartInEasingFunction, QuartOutEasingFunction, QuartInOutEasingFunction,
        QuintInEasingFunction, QuintOutEasingFunction, QuintInOutEasingFunction,
        SineInEasingFunction, SineOutEasingFunction, SineInOutEasingFunction,
        CircInEasingFunction, CircOutEasingFunction, CircInOutEasingFunction,
        ExpoInEasingFunction, ExpoOutEasingFunction, ExpoInOutEasingFunction,
        ElasticInEasingFunction, ElasticOutEasingFunction, ElastinInOutEasingFunction,
        BackInEasingFunction, BackOutEasingFunction, BackInOutEasingFunction,
        BounceInEasingFunction, BounceOutEasingFunction, BounceInOutEasingFunction>;
    // clang-format on
    static_assert(std::tuple_size_v<decltype(EASING_FUNCTIONS)> == static_cast<std::size_t>(Type::BounceInOut) + 1);
    // A number cast to Type from outside the enum makes at() throw instead of reading past the
    // table.
    return *EASING_FUNCTIONS.at(static_cast<std::size_t>(ease));
}

float Interpolate(float p, Type ease) {
    return GetFunction(ease).Interpolate(p);
}

float BounceEaseIn(float p) {
    return 1 - BounceEaseOut(1 - p);
}

// The four parabolas meet at 1, where the ball touches the ground: at 4/11, 8/11, 0.9 and 1.
// Between them the value dips to about 0.7, 0.91 and 0.973, so a changed coefficient must still
// give 1 at both ends of its piece.
float BounceEaseOut(float p) {
    // The fall, then three ever smaller hops.
    if (p < 0.36363637F) { // 4/11
        return 121 * p * p * 0.0625F;
    }
    if (p < 0.72727275F) { // 8/11
        return 9.075F * p * p - 9.9F * p + 3.4F;
    }
    if (p < 0.9F) {
        return 12.066482F * p * p - 19.635458F * p + 8.898061F;
    }
    return 10.8F * p * p - 20.52F * p + 10.72F;
}

float BounceEaseInOut(float p) {
    // Each half runs a whole bounce at half height: 0.25 gives 0.5 * BounceEaseIn(0.5), about
    // 0.14, and 0.75 gives about 0.86.
    return p < 0.5F ? 0.5F * BounceEaseIn(2 * p) : 0.5F * BounceEaseOut(2 * p - 1) + 0.5F;
}

} // namespace Tervallo::Core::Tween::Ease
