/*
 * Ties the routed race events to the sounds that the settings name. The settings fill the sound
 * handles, the subscription links each listed event to a handler, and the handler plays its sound
 * unless the audio is off. Hard collisions of the parcel must also pass a time limit, so their
 * handler needs the game clock and a stored time that the others do without.
 */
#include "modes/audio/InGameAudio.h"

#include "engine/content/Settings.h"
#include "engine/scene/Scene.h"

namespace Tervallo::Game::Audio {

void InGameAudio::Declare(Settings& in_settings) {
    in_settings.Required("startRace", m_startRace);
    in_settings.Required("endRace", m_endRace);
    in_settings.Required("coinPickup", m_coinPickup);
    in_settings.Required("scoreTrigger", m_scoreTrigger);
    in_settings.Required("wordCharacterPickup", m_wordCharacterPickup);
    in_settings.Required("wordComplete", m_wordComplete);
    in_settings.Required("carJump", m_carJump);
    in_settings.Required("carLand", m_carLand);
    in_settings.Required("carHardCollision", m_carHardCollision);
    in_settings.Optional("carCollisionWithParcel", m_carCollisionWithParcel);
    in_settings.Required("carEnterWater", m_carEnterWater);
    in_settings.Required("parcelHardCollision", parcelHardCollision);
    in_settings.Required("parcelEnterWater", m_parcelEnterWater);
    in_settings.Required("crumblePlank", m_crumblePlank);
}

void InGameAudio::SubscribeAudioEvents() {
    using enum EnumAudioEvent;
    // Play alone serves two events, so it takes the event as an argument.
    m_eventSubscriptions.SubscribeIfEmpty({
        Core::On<&InGameAudio::Play>(this, StartRace, EndRace),
        Core::On<&InGameAudio::PlayCoinPickup>(this, CoinPickup),
        Core::On<&InGameAudio::PlayScoreTrigger>(this, ScoreTrigger),
        Core::On<&InGameAudio::PlayWordCharacterPickup>(this, WordCharacterPickup),
        Core::On<&InGameAudio::PlayWordComplete>(this, WordComplete),
        Core::On<&InGameAudio::PlayCarJump>(this, CarJump),
        Core::On<&InGameAudio::PlayCarLand>(this, CarLand),
        Core::On<&InGameAudio::PlayCarHardCollision>(this, CarHardCollision),
        Core::On<&InGameAudio::PlayCarEnterWater>(this, CarEnterWater),
        Core::On<&InGameAudio::PlayParcelHardCollision>(this, ParcelHardCollision),
        Core::On<&InGameAudio::PlayParcelEnterWater>(this, ParcelEnterWater),
        Core::On<&InGameAudio::PlayCrumblePlank>(this, CrumblePlank),
    });
}

void InGameAudio::PlayParcelHardCollision() {
    const double now = GameClock().Now();
    // With the audio off the time is left alone, so a muted collision does not hold back the first
    // one after the switch is turned on. A sound at 5.0 blocks one at 5.5, as 5.0 is not below
    // 4.9, and lets one at 5.7 through, as 5.0 is below 5.1.
    if (!GameSystem::IsAudioOff() &&
        m_parcelEggHardCollisionLastPlayTime < now - CONST_PARCEL_EGG_HARD_COLLISION_TIMER) {
        m_parcelEggHardCollisionLastPlayTime = now;
        parcelHardCollision->Play();
    }
}

} // namespace Tervallo::Game::Audio
