#include "engine/widgets/EventTrigger.h"

namespace Tervallo::inline Engine {

void EventTrigger::Raise(PointerEventKind kind, const PointerEvent& event) const {
    // A copy, because a handler may add entries.
    for (const Entry& entry : std::vector(m_entries)) {
        if (entry.kind == kind) {
            entry.handler(event);
        }
    }
}

} // namespace Tervallo::inline Engine
