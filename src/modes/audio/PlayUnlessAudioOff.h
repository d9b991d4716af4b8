// The one way in which the sound players make a sound.
#pragma once

#include "engine/audio/SoundSource.h"
#include "game/GameSystem.h"

namespace Tervallo::Game::Audio {

/// Asks for the player's switch every time, so that turning it off silences the very next sound.
inline void PlayUnlessAudioOff(const Handle<SoundSource>& in_source) {
    if (!GameSystem::IsAudioOff()) {
        in_source->Play();
    }
}

} // namespace Tervallo::Game::Audio
