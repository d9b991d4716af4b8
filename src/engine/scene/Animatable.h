// Implemented by components whose properties an animation clip can drive.
#pragma once

#include "engine/math/Math.h"

#include <functional>
#include <string_view>

namespace Tervallo::inline Engine {

class Animatable {
public:
    /// Takes as many of the four numbers as the property has.
    using Setter = std::function<void(Vec4)>;

    /// The setter of the property of that name; empty when the component has no such property.
    [[nodiscard]] virtual Setter FindProperty(std::string_view name) = 0;

protected:
    ~Animatable() = default;
};

} // namespace Tervallo::inline Engine
