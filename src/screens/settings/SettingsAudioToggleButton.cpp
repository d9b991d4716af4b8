/*
 * Keeps a flag that mirrors the game's audio setting and shows one of two nodes for it. Enabling
 * reads the setting into the flag; a click flips the flag and writes it back.
 */
#include "screens/settings/SettingsAudioToggleButton.h"

#include "engine/content/Settings.h"
#include "game/GameSystem.h"
#include "screens/common/PageRequests.h"

namespace Tervallo::Game::UI {

void SettingsAudioToggleButton::Declare(Settings& in_settings) {
    in_settings.Required("toggleOn", m_toggleOn);
    in_settings.Required("toggleOff", m_toggleOff);
}

void SettingsAudioToggleButton::OnEnable() {
    // Read at each enable, so a change made elsewhere while the button was disabled is picked up.
    m_isActive = !GameSystem::IsAudioOff();
    Redraw();
}

void SettingsAudioToggleButton::OnClick() {
    m_isActive = !m_isActive;
    SetState(m_isActive);
    Redraw();
    // Last, so that switching on is heard and switching off is not.
    PlayClickSound();
}

void SettingsAudioToggleButton::SetState(bool in_state) {
    if (in_state) {
        GameSystem::SetAudioOn();
    } else {
        GameSystem::SetAudioOff();
    }
}

void SettingsAudioToggleButton::Redraw() {
    m_toggleOn->SetActive(m_isActive);
    m_toggleOff->SetActive(!m_isActive);
}

} // namespace Tervallo::Game::UI
