/*
 * Plays the page sounds through one handler, which picks the source by the event and leaves the
 * audio switch to PlayUnlessAudioOff. The subscription and the switch must name the same events:
 * one missing from the subscription never arrives, and one missing from the switch is dropped
 * without a sound.
 */
#include "modes/audio/UIAudio.h"

#include "engine/content/Settings.h"

namespace Tervallo::Game::Audio {

using enum EnumAudioEvent;

void UIAudio::Declare(Settings& in_settings) {
    in_settings.Required("uiButtonClick", m_uiButtonClick);
    in_settings.Required("uiError", m_uiError);
    in_settings.Required("uiStoreButton", m_uiStoreButton);
    in_settings.Required("uiUnlockItem", m_uiUnlockItem);
    in_settings.Required("uiVideoReward", m_uiVideoReward);
}

void UIAudio::SubscriveAudioEvents() {
    m_eventSubscriptions.SubscribeIfEmpty({Core::On<&UIAudio::Play>(
        this, UIButtonClick, UIError, UIStoreButton, UIUnlockItem, UIVideoReward, UIClaimWordBonusCoins)});
}

void UIAudio::Play(EnumAudioEvent in_event) {
    switch (in_event) {
    case UIButtonClick:
        return PlayUnlessAudioOff(m_uiButtonClick);
    case UIError:
        return PlayUnlessAudioOff(m_uiError);
    case UIStoreButton:
        return PlayUnlessAudioOff(m_uiStoreButton);
    case UIUnlockItem:
        return PlayUnlessAudioOff(m_uiUnlockItem);
    case UIVideoReward:
    // The bonus coins share the sound of the video reward.
    case UIClaimWordBonusCoins:
        return PlayUnlessAudioOff(m_uiVideoReward);
    default:
        return;
    }
}

} // namespace Tervallo::Game::Audio
