/*
 * Keeps one mixer voice and the tone it should have. Preparing happens at creation, and Play ends
 * the old voice before it takes a new one. Volume, pitch and pause are stored first and then
 * pushed to the voice, so the next Play starts with them.
 */
#include "engine/audio/SoundSource.h"

#include "engine/audio/Sound.h"
#include "engine/content/Settings.h"
#include "engine/scene/Scene.h"

namespace Tervallo::inline Engine {

void SoundSource::Declare(Settings& settings) {
    // A sound goes by the last part of the name that it is given by.
    settings.Required("sound", m_name);
    // "sounds/race#coin" leaves "coin". With neither separator, npos + 1 wraps to 0 and nothing is
    // erased.
    m_name.erase(0, m_name.find_last_of("/#") + 1);
    settings.Required("sound", m_sound);
    settings.Optional("loop", m_loop);
}

void SoundSource::Play() {
    Stop();
    auto& mixer = Service<Mixer>();
    m_voice = mixer.Play(*m_sound, AudibleTone(), m_loop);
    m_isStarted = true;
    mixer.soundStarted(m_name);
}

void SoundSource::Stop() {
    Service<Mixer>().Stop(m_voice);
    m_isStarted = false;
}

void SoundSource::SetVolume(float volume) {
    m_tone.volume = volume;
    ApplyTone();
}

void SoundSource::SetPitch(float pitch) {
    m_tone.pitch = pitch;
    ApplyTone();
}

void SoundSource::OnCreate() {
    Service<Mixer>().Prepare(*m_sound);
}

void SoundSource::OnPause(bool isPaused) {
    m_isPaused = isPaused;
    ApplyTone();
}

// Pausing mutes without touching m_tone, so a volume set during the pause is heard on resuming.
Mixer::Tone SoundSource::AudibleTone() const {
    return {m_isPaused ? 0 : m_tone.volume, m_tone.pitch};
}

void SoundSource::ApplyTone() const {
    Service<Mixer>().SetTone(m_voice, AudibleTone());
}

} // namespace Tervallo::inline Engine
