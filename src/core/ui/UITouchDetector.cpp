/*
 * Tracks whether a press is held. The flag changes before the callback runs, so a listener that
 * asks IsHoldDown gets the new state.
 */
#include "core/ui/UITouchDetector.h"

namespace Tervallo::Core::UI {

void UITouchDetector::OnPointerDown(const PointerEvent& /*in_event*/) {
    m_isHoldDown = true;
    OnTouchDownDetected();
}

void UITouchDetector::OnPointerUp(const PointerEvent& /*in_event*/) {
    m_isHoldDown = false;
    OnTouchUpDetected();
}

} // namespace Tervallo::Core::UI
