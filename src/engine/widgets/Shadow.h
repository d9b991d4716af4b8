// A copy in one colour, drawn behind the Graphic on the same node.
//
// Settings: color, offset.
#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace Tervallo::inline Engine {

class Shadow final : public Component {
public:
    void Declare(Settings& settings) override;

    Color color{0, 0, 0, 0.5F};
    Vec2 offset{0, -6};
};

} // namespace Tervallo::inline Engine
