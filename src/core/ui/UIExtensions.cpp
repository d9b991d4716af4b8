/*
 * Plays a tap on a button as a timed sequence of selection, click and deselection, and routes
 * pointer handlers into the node's EventTrigger.
 */
#include "core/ui/UIExtensions.h"

#include "core/tween/CoreTween.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/WidgetSystem.h"

namespace Tervallo::Core::UI::UIExtensions {

void ClickButton(Button& in_button) {
    constexpr float SECONDS_SELECTED = 0.2F;
    Service<WidgetSystem>().Select(&in_button.GetNode());
    const auto click = [&in_button] {
        in_button.OnPointerClick({});
        // Clears whatever is selected by then. The 0.2 seconds count from the click, not from the
        // call to ClickButton.
        Tween::CoreTween::DelayedCall(SECONDS_SELECTED, [] { Service<WidgetSystem>().Select(nullptr); });
    };
    Tween::CoreTween::NextFrame({&in_button, click}, 1, true);
}

void AddEvent(Node& in_object, PointerEventKind in_kind, const EventTrigger::Handler& in_callback) {
    // An existing trigger is reused, so handlers added one after another gather in one component.
    auto* trigger = in_object.Get<EventTrigger>();
    (trigger ? *trigger : in_object.Add<EventTrigger>()).AddEntry(in_kind, in_callback);
}

void AddEvent(const Component& in_component, PointerEventKind in_kind, const EventTrigger::Handler& in_callback) {
    AddEvent(in_component.GetNode(), in_kind, in_callback);
}

} // namespace Tervallo::Core::UI::UIExtensions
