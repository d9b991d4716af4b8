/*
 * Shows the save folder and a two-node switch, and hands each flip to the callback given at the
 * latest showing. The card keeps no flag of its own: whether the switch is on is read back from
 * m_switchOn.
 */
#include "platform/cards/PrivacyCard.h"

#include "engine/content/Settings.h"
#include "engine/widgets/Label.h"

namespace Tervallo::Platform {

void PrivacyCard::Declare(Settings& in_settings) {
    Card::Declare(in_settings);
    in_settings.Required("folderText", m_folderText);
    in_settings.Required("switchOn", m_switchOn);
    in_settings.Required("switchOff", m_switchOff);
    in_settings.Offer("ToggleDeletion", {this, &PrivacyCard::ToggleDeletion});
}

void PrivacyCard::Show(std::string_view in_saveFolder, bool in_isDeletionRequested, Callback<bool> in_onSwitched) {
    m_folderText->SetText(in_saveFolder);
    m_onSwitched = std::move(in_onSwitched);
    // Sets the nodes without calling back, so that opening the card neither makes nor withdraws a
    // request.
    SetSwitch(in_isDeletionRequested);
    Open();
}

void PrivacyCard::ToggleDeletion() {
    const bool isOn = !m_switchOn->IsActiveSelf();
    SetSwitch(isOn);
    m_onSwitched(isOn);
}

void PrivacyCard::SetSwitch(bool in_isOn) {
    m_switchOn->SetActive(in_isOn);
    m_switchOff->SetActive(!in_isOn);
}

} // namespace Tervallo::Platform
