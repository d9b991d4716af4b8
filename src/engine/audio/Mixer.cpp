/*
 * Plays sounds through OpenAL on a fixed set of sources, which are made when the output opens.
 * Output holds the device, the context, the sources and one buffer for each Sound played or
 * prepared. Start gives an idle source a new id, and SetTone and FadeOut later find the voice by
 * that id; an id that no voice holds has no effect. Update must keep being called, as it ends the
 * fades and synthesizes the prepared sounds. Mixer only passes calls on, and does without an
 * Output when silence was asked for or no device opened.
 */
#include "engine/audio/Mixer.h"

#include "engine/audio/Sound.h"
#include "engine/base/Log.h"
#include "engine/base/Owned.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <AL/efx.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <map>
#include <stdexcept>

namespace Tervallo::inline Engine {
namespace {

constexpr int VOICE_COUNT = 32;
/// OpenAL ramps a change of volume within its next block of samples, which is well within this time.
constexpr float FADE_SECONDS = 0.1F;

// The game has no echo or reverberation, so its voices need no sends to effects: each send costs memory in every
// one of the mixer's voices.
constexpr std::array<ALCint, 11> LOOPBACK_FORMAT{ALC_FORMAT_CHANNELS_SOFT,
                                                 ALC_MONO_SOFT,
                                                 ALC_FORMAT_TYPE_SOFT,
                                                 ALC_FLOAT_SOFT,
                                                 ALC_FREQUENCY,
                                                 Sound::SAMPLE_RATE,
                                                 ALC_OUTPUT_LIMITER_SOFT,
                                                 ALC_FALSE,
                                                 ALC_MAX_AUXILIARY_SENDS,
                                                 0,
                                                 0};

/// Left to itself, OpenAL gives headphones a 3D filter, which would colour every sound.
constexpr std::array<ALCint, 5> DEVICE_FORMAT{ALC_HRTF_SOFT, ALC_FALSE, ALC_MAX_AUXILIARY_SENDS, 0, 0};

/// Where there is no sound card, the system's sound libraries print a screenful about it. One warning says it all.
ALCdevice* OpenDeviceQuietly() {
    // A copy of standard error is kept so that it can be put back after the call. The descriptor
    // belongs to the whole process, so whatever other threads write to it meanwhile is lost too.
    const int standardError = dup(STDERR_FILENO);
    const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
    dup2(nowhere, STDERR_FILENO);
    ALCdevice* device = alcOpenDevice(nullptr);
    dup2(standardError, STDERR_FILENO);
    close(nowhere);
    close(standardError);
    return device;
}

} // namespace

class Mixer::Output {
public:
    // A voice keeps its id after its sound has ended, until Start reuses it. While it fades, the
    // id is None and fadeLeft is above 0.
    struct Voice {
        ALuint source = 0;
        VoiceId id = VoiceId::None;
        float fadeLeft = 0;
    };

    /// Throws when there is no such output.
    explicit Output(bool isLoopback) : m_device(isLoopback ? alcLoopbackOpenDeviceSOFT(nullptr) : OpenDeviceQuietly()) {
        if (m_device) {
            m_context.reset(
                alcCreateContext(m_device.get(), isLoopback ? LOOPBACK_FORMAT.data() : DEVICE_FORMAT.data()));
        }
        // A missing device leaves the context null as well, so this one test covers all three
        // failures.
        if (!m_context || !alcMakeContextCurrent(m_context.get())) {
            throw std::runtime_error("no sound device could be opened");
        }
        for (Voice& voice : m_voices) {
            alGenSources(1, &voice.source);
        }
    }

    ~Output() {
        // Sources go before buffers, because OpenAL refuses to delete a buffer that is still
        // attached to a source.
        for (const Voice& voice : m_voices) {
            alDeleteSources(1, &voice.source);
        }
        for (const auto& [sound, buffer] : m_buffers) {
            alDeleteBuffers(1, &buffer);
        }
        // The context must not be current any more when m_context destroys it.
        alcMakeContextCurrent(nullptr);
    }

    // Only the address is kept, here and as the key in m_buffers, so a Sound must stay alive and
    // in place as long as its address is in use.
    void Prepare(const Sound& sound) { m_toPrepare.push_back(&sound); }

    /// Takes an idle voice. With all of them busy, one more sound would not be missed.
    VoiceId Start(const Sound& sound, Tone tone, bool loops) {
        Voice* const voice = std::ranges::find_if(m_voices, IsIdle);
        if (voice == m_voices.end()) {
            return VoiceId::None;
        }
        // Counting starts at 1, which keeps a new id distinct from None, whose value is 0.
        voice->id = VoiceId{++m_soundsStarted};
        // The voice may have ended by itself during a fade. A remainder left here would make
        // Update stop the new sound.
        voice->fadeLeft = 0;
        // A sound that has not been prepared is synthesized right here, during the call.
        alSourcei(voice->source, AL_BUFFER, static_cast<ALint>(BufferOf(sound)));
        alSourcei(voice->source, AL_LOOPING, loops ? AL_TRUE : AL_FALSE);
        // Set before playing, since a reused source may still have the volume of 0 that FadeOut
        // gave it.
        SetTone(voice->id, tone);
        alSourcePlay(voice->source);
        return voice->id;
    }

    void SetTone(VoiceId id, Tone tone) {
        if (const Voice* voice = Find(id)) {
            alSourcef(voice->source, AL_GAIN, tone.volume);
            alSourcef(voice->source, AL_PITCH, tone.pitch);
        }
    }

    void FadeOut(VoiceId id) {
        if (Voice* voice = Find(id)) {
            alSourcef(voice->source, AL_GAIN, 0);
            // Without its id the voice can't be made loud again by SetTone. Its source plays on
            // unheard, so Start does not take it before Update stops it.
            voice->id = VoiceId::None;
            voice->fadeLeft = FADE_SECONDS;
        }
    }

    void Update(float realSeconds) {
        for (Voice& voice : m_voices) {
            // With frames of 0.04 seconds, a fade of 0.1 goes to 0.06, 0.02 and -0.02, and the
            // third update stops the source.
            if (voice.fadeLeft > 0 && (voice.fadeLeft -= realSeconds) <= 0) {
                alSourceStop(voice.source);
            }
        }
        // One sound per call, the last one asked for first, which spreads the work over frames.
        // One that has been played already costs just a lookup.
        if (!m_toPrepare.empty()) {
            BufferOf(*m_toPrepare.back());
            m_toPrepare.pop_back();
        }
    }

    void Render(std::span<float> samples) {
        // OpenAL counts in sample frames here, which equals the number of floats because the
        // format is mono.
        alcRenderSamplesSOFT(m_device.get(), samples.data(), static_cast<ALCsizei>(samples.size()));
    }

private:
    static bool IsIdle(const Voice& voice) {
        // A source that has never played counts as idle too. A looping one stays busy until it is
        // stopped.
        ALint state = AL_STOPPED;
        alGetSourcei(voice.source, AL_SOURCE_STATE, &state);
        return state != AL_PLAYING;
    }

    Voice* Find(VoiceId id) {
        Voice* const voice = std::ranges::find(m_voices, id, &Voice::id);
        // None needs its own test, as the search would otherwise find an unused or fading voice.
        return id == VoiceId::None || voice == m_voices.end() ? nullptr : voice;
    }

    ALuint BufferOf(const Sound& sound) {
        // Synthesizes at the first request only. OpenAL copies the samples, so the vector may go
        // afterwards.
        const auto [entry, isNew] = m_buffers.try_emplace(&sound);
        if (isNew) {
            const std::vector<float> samples = sound.Synthesize();
            alGenBuffers(1, &entry->second);
            alBufferData(entry->second, AL_FORMAT_MONO_FLOAT32, samples.data(),
                         static_cast<ALsizei>(std::span(samples).size_bytes()), Sound::SAMPLE_RATE);
        }
        return entry->second;
    }

    // Declared before the context and thus destroyed after it, as a device must outlast its
    // contexts.
    Owned<ALCdevice, alcCloseDevice> m_device;
    Owned<ALCcontext, alcDestroyContext> m_context;
    std::array<Voice, VOICE_COUNT> m_voices;
    std::map<const Sound*, ALuint> m_buffers;
    std::vector<const Sound*> m_toPrepare;
    unsigned m_soundsStarted = 0;
};

Mixer::Mixer(SoundOutput output) {
    if (output == SoundOutput::Silent) {
        return;
    }
    try {
        m_output = std::make_unique<Output>(output == SoundOutput::Loopback);
    } catch (const std::runtime_error& error) {
        Log::Warning("{}; the game will be silent", error.what());
    }
}

// Defined here because the header knows Output by name only, and unique_ptr needs the whole type
// to delete it.
Mixer::~Mixer() = default;

void Mixer::Prepare(const Sound& sound) {
    if (m_output) {
        m_output->Prepare(sound);
    }
}

VoiceId Mixer::Play(const Sound& sound, Tone tone, bool loops) {
    return m_output ? m_output->Start(sound, tone, loops) : VoiceId::None;
}

void Mixer::SetTone(VoiceId voice, Tone tone) {
    if (m_output) {
        m_output->SetTone(voice, tone);
    }
}

void Mixer::Stop(VoiceId voice) {
    if (m_output) {
        m_output->FadeOut(voice);
    }
}

void Mixer::Update(float realSeconds) {
    if (m_output) {
        m_output->Update(realSeconds);
    }
}

void Mixer::Render(std::span<float> samples) {
    // Without an output the caller still gets silence instead of whatever the span held.
    std::ranges::fill(samples, 0.0F);
    if (m_output) {
        m_output->Render(samples);
    }
}

} // namespace Tervallo::inline Engine
