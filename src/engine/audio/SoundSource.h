// Plays one sound at a time. Playing it again starts it over. It is silent while the application is paused.
//
// Settings: sound (a Sound, by name: "sounds/race#coin"), loop.
#pragma once

#include "engine/audio/Mixer.h"
#include "engine/scene/Component.h"

#include <string>

namespace Tervallo::inline Engine {

class SoundSource final : public Component {
public:
    void Declare(Settings& settings) override;

    void Play();
    void Stop();
    /// Between Play and Stop, whether or not there is a device to hear it on.
    [[nodiscard]] bool IsPlaying() const { return m_isStarted; }

    void SetVolume(float volume);
    [[nodiscard]] float Pitch() const { return m_tone.pitch; }
    void SetPitch(float pitch);

private:
    void OnCreate() override;
    void OnDisable() override { Stop(); }
    void OnDestroy() override { Stop(); }
    void OnPause(bool isPaused) override;

    [[nodiscard]] Mixer::Tone AudibleTone() const;
    void ApplyTone() const;

    const Sound* m_sound = nullptr;
    std::string m_name;
    Mixer::Tone m_tone;
    VoiceId m_voice = VoiceId::None;
    bool m_loop = false;
    bool m_isStarted = false;
    bool m_isPaused = false;
};

} // namespace Tervallo::inline Engine
