/*
 * Turns each pointer gesture into an input call and then one frame, so the widgets can react
 * before the test looks at them.
 */
#include "support/WidgetTest.h"

namespace Tervallo::Testing {

Node& WidgetTest::SpawnScreen(std::string_view children, std::string_view rootKeys) {
    return Spawn(fmt::format(
        R"({{"RectTransform": {{}}, "Canvas": {{"referenceSize": [540, 960]}}, "Raycaster": {{}}, {} "children": {{{}}}}})",
        rootKeys, children));
}

void WidgetTest::Press(Vec2 point) {
    Service<Input>().PressPointer(point);
    RunFrames(1);
}

void WidgetTest::MoveTo(Vec2 point) {
    Service<Input>().MovePointer(point);
    RunFrames(1);
}

void WidgetTest::Release() {
    Service<Input>().ReleasePointer();
    RunFrames(1);
}

// Press and release reach the same frame, since Release runs the only one.
void WidgetTest::Tap(Vec2 point) {
    Service<Input>().PressPointer(point);
    Release();
}

} // namespace Tervallo::Testing
