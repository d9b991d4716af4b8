/*
 * Flips the UI between hidden and shown through UISystem. The flag is this component's own record,
 * so a HideUI or ShowUI called elsewhere does not change it.
 */
#include "core/ui/UIDeveloperButtonToggleUI.h"

#include "core/ui/UISystem.h"
#include "engine/content/Settings.h"

namespace Tervallo::DeveloperMode {

void UIDeveloperButtonToggleUI::Declare(Settings& in_settings) {
    in_settings.Offer("ToggleUI", {this, &UIDeveloperButtonToggleUI::ToggleUI});
}

void UIDeveloperButtonToggleUI::ToggleUI() {
    if (m_isUIHidden) {
        Core::UI::UISystem::ShowUI();
    } else {
        Core::UI::UISystem::HideUI();
    }
    m_isUIHidden = !m_isUIHidden;
}

} // namespace Tervallo::DeveloperMode
