// Plays sounds on a fixed set of voices, over OpenAL. Without an output it stays silent and costs nothing.
#pragma once

#include "engine/base/Callback.h"

#include <memory>
#include <span>
#include <string_view>

namespace Tervallo::inline Engine {

class Sound;

enum class SoundOutput {
    Silent,
    /// The system's sound card. Where there is none: a warning, and silence.
    Device,
    /// Nothing is heard; Mixer::Render hands out the mix.
    Loopback,
};

/// One playing of a sound. It may be used, to no effect, after the sound has ended.
enum class VoiceId : unsigned { None };

class Mixer {
public:
    struct Tone {
        float volume = 1;
        float pitch = 1;
    };

    explicit Mixer(SoundOutput output);
    ~Mixer();

    /// Has the sound synthesized during one of the coming frames, so that its first playing causes no hitch.
    void Prepare(const Sound& sound);
    VoiceId Play(const Sound& sound, Tone tone, bool loops);
    void SetTone(VoiceId voice, Tone tone);
    /// Fades the voice out, since cutting it off would click.
    void Stop(VoiceId voice);

    /// Once a frame.
    void Update(float realSeconds);
    /// Fills `samples` with the next stretch of the mix: one channel at Sound::SAMPLE_RATE, not limited in any way.
    /// Only for the loopback output.
    void Render(std::span<float> samples);

    /// Told the name of every sound that a source starts, heard or not.
    Callback<std::string_view> soundStarted;

private:
    class Output;
    std::unique_ptr<Output> m_output;
};

} // namespace Tervallo::inline Engine
