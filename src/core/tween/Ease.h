// Easing: how a tween's even progress from 0 to 1 becomes the fraction of the way that it shows.
// The back and elastic curves overshoot, and no curve clamps its argument.
#pragma once

#include "engine/base/EnumNames.h"

#include <numbers>

namespace Tervallo::Core::Tween::Ease {

inline constexpr float PI = std::numbers::pi_v<float>;
inline constexpr float HALF_PI = PI / 2;

// clang-format off
enum class Type {
    Linear,
    QuadIn, QuadOut, QuadOutIn,
    CubicIn, CubicOut, CubicInOut,
    QuartIn, QuartOut, QuartInOut,
    QuintIn, QuintOut, QuintInOut,
    SineIn, SineOut, SineInOut,
    CircIn, CircOut, CircInOut,
    ExpoIn, ExpoOut, ExpoInOut,
    ElasticIn, ElasticOut, ElastinInOut,
    BackIn, BackOut, BackInOut,
    BounceIn, BounceOut, BounceInOut,
};
// clang-format on
TERVALLO_ENUM_NAMES(Type, Linear, QuadIn, QuadOut, QuadOutIn, CubicIn, CubicOut, CubicInOut, QuartIn, QuartOut,
                    QuartInOut, QuintIn, QuintOut, QuintInOut, SineIn, SineOut, SineInOut, CircIn, CircOut, CircInOut,
                    ExpoIn, ExpoOut, ExpoInOut, ElasticIn, ElasticOut, ElastinInOut, BackIn, BackOut, BackInOut,
                    BounceIn, BounceOut, BounceInOut)

class IEasingFunction {
public:
    virtual ~IEasingFunction() = default;
    [[nodiscard]] virtual float Interpolate(float p) const = 0;
};

/// One object a curve, shared by all tweens.
[[nodiscard]] const IEasingFunction& GetFunction(Type ease);
[[nodiscard]] float Interpolate(float p, Type ease);

[[nodiscard]] float BounceEaseIn(float p);
[[nodiscard]] float BounceEaseOut(float p);
[[nodiscard]] float BounceEaseInOut(float p);

} // namespace Tervallo::Core::Tween::Ease
