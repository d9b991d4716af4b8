/*
 * Turns a pointer click into the configured action, then the clicked signal, but only while the
 * button is interactable and live.
 */
#include "engine/widgets/Button.h"

#include "engine/content/Settings.h"

namespace Tervallo::inline Engine {

void Button::Declare(Settings& settings) {
    settings.Optional("interactable", m_isInteractable);
    settings.Optional("onClick", m_onClick);
}

void Button::OnPointerClick(const PointerEvent& /*event*/) {
    if (m_isInteractable && IsLive()) {
        m_onClick();
        clicked();
    }
}

} // namespace Tervallo::inline Engine
