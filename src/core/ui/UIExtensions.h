// Taps a button from code, and attaches pointer handlers to a widget.
#pragma once

#include "engine/widgets/Button.h"
#include "engine/widgets/EventTrigger.h"

namespace Tervallo::Core::UI::UIExtensions {

/// Selects the button now, clicks it two tween ticks later, and lets go of the selection shortly after.
void ClickButton(Button& in_button);

/// Each call adds one more handler.
void AddEvent(Node& in_object, PointerEventKind in_kind, const EventTrigger::Handler& in_callback);
void AddEvent(const Component& in_component, PointerEventKind in_kind, const EventTrigger::Handler& in_callback);

} // namespace Tervallo::Core::UI::UIExtensions
