// Plays the sounds of the pages when their events are routed. Each setting names a SoundSource.
#pragma once

#include "core/events/RouterSubscription.h"
#include "game/GameEvents.h"
#include "modes/audio/PlayUnlessAudioOff.h"

namespace Tervallo::Game::Audio {

class UIAudio final : public Component {
public:
    void Declare(Settings& in_settings) override;

    /// A second call changes nothing.
    void SubscriveAudioEvents();
    void UnsubscriveAudioEvents() { m_eventSubscriptions.DisposeAll(); }

private:
    void OnStart() override { SubscriveAudioEvents(); }
    void OnDestroy() override { UnsubscriveAudioEvents(); }

    void Play(EnumAudioEvent in_event);

    Handle<SoundSource> m_uiButtonClick;
    Handle<SoundSource> m_uiError;
    Handle<SoundSource> m_uiStoreButton;
    Handle<SoundSource> m_uiUnlockItem;
    Handle<SoundSource> m_uiVideoReward;
    Core::RouterSubscriptionList m_eventSubscriptions;
};

} // namespace Tervallo::Game::Audio
