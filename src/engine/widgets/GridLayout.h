// Puts its active children in rows of equal cells, from the top, centred sideways.
//
// Settings: cellSize, spacing, columns, paddingTop, paddingBottom.
#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace Tervallo::inline Engine {

class GridLayout final : public Component {
public:
    void Declare(Settings& settings) override;

    /// Happens by itself at the end of each frame.
    void LayOut() const;

    Vec2 cellSize{100};
    Vec2 spacing;
    int columns = 3;
    int paddingTop = 0;
    int paddingBottom = 0;

private:
    void OnAfterFrame(float /*deltaTime*/) override { LayOut(); }
};

} // namespace Tervallo::inline Engine
