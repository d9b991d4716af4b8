// Plays the sounds of the race when their events are routed. Each setting names the SoundSource of one event.
#pragma once

#include "core/events/RouterSubscription.h"
#include "game/GameEvents.h"
#include "modes/audio/PlayUnlessAudioOff.h"

namespace Tervallo::Game::Audio {

// Listens from its start until its destruction. The handlers are bound to this object, so the
// subscriptions must be gone before the object is.
class InGameAudio final : public Component {
public:
    void Declare(Settings& in_settings) override;

    /// A second call changes nothing.
    void SubscribeAudioEvents();
    void UnsubscribeAudioEvents() { m_eventSubscriptions.DisposeAll(); }
    // Lets the next hard collision of the parcel through the time limit, however recent the last
    // one was.
    void ResetAllLastPlayTime() { m_parcelEggHardCollisionLastPlayTime = NEVER; }

private:
    /// An egg that rattles is heard once in this many seconds of game time.
    static constexpr double CONST_PARCEL_EGG_HARD_COLLISION_TIMER = 0.6;
    // Has to lie more than 0.6 below the earliest clock reading: at time 0 the test is -1 < -0.6,
    // so even a collision at the very first moment is heard.
    static constexpr double NEVER = -1;

    void OnStart() override { SubscribeAudioEvents(); }
    void OnDestroy() override { UnsubscribeAudioEvents(); }

    // Whatever is not EndRace gets the start sound, so another event added to this handler's
    // subscription would need a case of its own here.
    void Play(EnumAudioEvent in_event) {
        PlayUnlessAudioOff(in_event == EnumAudioEvent::EndRace ? m_endRace : m_startRace);
    }
    void PlayCoinPickup() { PlayUnlessAudioOff(m_coinPickup); }
    void PlayScoreTrigger() { PlayUnlessAudioOff(m_scoreTrigger); }
    void PlayWordCharacterPickup() { PlayUnlessAudioOff(m_wordCharacterPickup); }
    void PlayWordComplete() { PlayUnlessAudioOff(m_wordComplete); }
    void PlayCarJump() { PlayUnlessAudioOff(m_carJump); }
    void PlayCarLand() { PlayUnlessAudioOff(m_carLand); }
    void PlayCarHardCollision() { PlayUnlessAudioOff(m_carHardCollision); }
    void PlayCarEnterWater() { PlayUnlessAudioOff(m_carEnterWater); }
    void PlayParcelHardCollision();
    void PlayParcelEnterWater() { PlayUnlessAudioOff(m_parcelEnterWater); }
    void PlayCrumblePlank() { PlayUnlessAudioOff(m_crumblePlank); }

    Handle<SoundSource> m_startRace;
    Handle<SoundSource> m_endRace;
    Handle<SoundSource> m_coinPickup;
    Handle<SoundSource> m_scoreTrigger;
    Handle<SoundSource> m_wordCharacterPickup;
    Handle<SoundSource> m_wordComplete;
    Handle<SoundSource> m_carJump;
    Handle<SoundSource> m_carLand;
    Handle<SoundSource> m_carHardCollision;
    Handle<SoundSource> m_carCollisionWithParcel; ///< No event plays it.
    Handle<SoundSource> m_carEnterWater;
    Handle<SoundSource> parcelHardCollision;
    Handle<SoundSource> m_parcelEnterWater;
    Handle<SoundSource> m_crumblePlank;
    Core::RouterSubscriptionList m_eventSubscriptions;
    // Game time in seconds of the last parcel hard collision that was played. One dropped by the
    // time limit or by muted audio does not move it.
    double m_parcelEggHardCollisionLastPlayTime = NEVER;
};

} // namespace Tervallo::Game::Audio
