// The fixture for tests of widgets: a screen canvas on which one unit is one pixel, and a finger to work it.
#pragma once

#include "support/SceneTest.h"

namespace Tervallo::Testing {

class WidgetTest : public SceneTest {
protected:
    static constexpr Vec2 MIDDLE{270, 480};

    /// `children` are the members of the canvas's "children"; `rootKeys` are further keys of its own, each with a
    /// comma.
    Node& SpawnScreen(std::string_view children, std::string_view rootKeys = {});

    /// Each of these runs one frame. Points are pixels from the lower-left corner.
    void Press(Vec2 point);
    void MoveTo(Vec2 point);
    void Release();
    void Tap(Vec2 point);
};

MATCHER_P(IsNear, expected, "") {
    *result_listener << "is (" << arg.x << ", " << arg.y << ")";
    return glm::distance(Vec2(arg), Vec2(expected)) < 0.01F;
}

} // namespace Tervallo::Testing
