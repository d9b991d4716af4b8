/*
 * Turns a sound's settings into samples. The Declare methods and Read check the ranges that the
 * arithmetic relies on, such as a decay above 0. Synthesize then strikes each note of each layer,
 * adds it to the mix at its start, and applies echoes, loop and peak in that order. Strike fills a
 * note with either partials or noise and shapes its loudness. Noise comes from one Random with a
 * fixed seed, which is passed along from note to note, so reordering layers or notes changes their
 * noise.
 */
#include "engine/audio/Sound.h"

#include "engine/content/Settings.h"
#include "engine/math/Random.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Tervallo::inline Engine {
namespace {

constexpr float SAMPLE_SECONDS = 1.0F / Sound::SAMPLE_RATE;
constexpr float HIGHEST_HERTZ = 16000;
constexpr float LONGEST_SECONDS = 5;
/// After this many decay times a note is too quiet to hear.
constexpr float AUDIBLE_DECAYS = 6;
constexpr int ECHOES = 3;
constexpr float TURN = 2 * std::numbers::pi_v<float>;

std::size_t SampleCount(float seconds) {
    return static_cast<std::size_t>(std::lround(seconds * Sound::SAMPLE_RATE));
}

bool IsWithin(float value, float least, float most) {
    return value >= least && value <= most;
}

/// "A4", "F#5".
std::optional<float> PitchOfName(std::string_view name) {
    // The position in this text is the number of semitones above C, with spaces for the sharps: C
    // is 0, F is 5, A is 9.
    const std::size_t semitone = name.empty() ? std::string_view::npos : std::string_view("C D EF G A B").find(name[0]);
    if (semitone == std::string_view::npos) {
        return std::nullopt;
    }
    const bool isSharp = name.substr(1).starts_with('#');
    const std::optional<float> octave = ParseFloat(name.substr(isSharp ? 2 : 1));
    if (!octave) {
        return std::nullopt;
    }
    // Semitones from the A of the same octave. "F#5" gives 5 + 1 - 9 = -3, so 440 * 2^(5 - 4 -
    // 3/12), about 740 Hertz.
    const float fromA = static_cast<float>(semitone) + (isSharp ? 1.0F : 0.0F) - 9;
    return 440 * std::exp2(*octave - 4 + fromA / 12);
}

float HertzAt(const Sound::Layer& layer, const Sound::Note& note, std::size_t sample) {
    // The glide is a factor on the note's pitch, by seconds since the note began.
    return std::clamp(note.hertz * layer.glide.Evaluate(static_cast<float>(sample) * SAMPLE_SECONDS), 1.0F,
                      HIGHEST_HERTZ);
}

void AddPartials(const Sound::Layer& layer, const Sound::Note& note, std::vector<float>& samples) {
    std::vector<float> pitches(samples.size());
    for (std::size_t i = 0; i < pitches.size(); ++i) {
        pitches[i] = HertzAt(layer, note, i);
    }
    for (const Vec2& partial : layer.partials) {
        // A partial is [multiple of the pitch, strength]. Higher ones die away faster, on top of
        // the decay in Strike: with a decay of 0.5 and a damping of 1, partial 3 falls to 1/e in
        // 0.25 seconds. Those at or below the pitch itself get no extra fade.
        const float fade = std::exp(-SAMPLE_SECONDS / layer.decay * layer.damping * std::max(partial.x - 1, 0.0F));
        float strength = partial.y;
        float phase = 0;
        for (std::size_t i = 0; i < samples.size() && std::abs(strength) > 1e-4F; ++i) {
            const float hertz = pitches[i] * partial.x;
            // Too high a partial is muted, but its phase runs on, so it can return when the pitch
            // glides down.
            samples[i] += hertz < HIGHEST_HERTZ ? strength * std::sin(TURN * phase) : 0;
            // Adding up the phase step by step keeps the wave unbroken while the pitch changes.
            // Dropping whole turns keeps the float precise in long notes.
            phase = glm::fract(phase + hertz * SAMPLE_SECONDS);
            strength *= fade;
        }
    }
}

/// White noise through a state-variable band-pass filter, in the form that stays stable while its pitch glides.
void AddNoise(const Sound::Layer& layer, const Sound::Note& note, Random& random, std::vector<float>& samples) {
    float bandState = 0;
    float lowState = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const float gain = std::tan(TURN / 2 * HertzAt(layer, note, i) * SAMPLE_SECONDS);
        const float input = random.Range(-1.0F, 1.0F);
        // layer.noise sets how narrow the band is: the larger, the narrower. It is a divisor here,
        // and Strike calls this only when it is above 0. The band must be worked out from the old
        // states before either is updated.
        const float band = (bandState + gain * (input - lowState)) / (1 + gain * (gain + 1 / layer.noise));
        lowState += 2 * gain * band;
        bandState = 2 * band - bandState;
        // About as loud as a partial of strength 1, whatever the band's pitch and width.
        samples[i] += band / std::sqrt(gain * layer.noise);
    }
}

std::vector<float> Strike(const Sound::Layer& layer, const Sound::Note& note, Random& random) {
    // An attack of 0.01 and a decay of 0.2 make 0.01 + 6 * 0.2 = 1.21 seconds.
    std::vector<float> samples(SampleCount(layer.attack + layer.decay * AUDIBLE_DECAYS));
    layer.noise > 0 ? AddNoise(layer, note, random, samples) : AddPartials(layer, note, samples);
    // The level left after 6 decays, about 0.0025. Taking it off everywhere lets the note end at
    // zero instead of with a small click; the max below keeps the first moments of the attack from
    // going negative.
    const float lastLevel = std::exp(-AUDIBLE_DECAYS);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const float time = static_cast<float>(i) * SAMPLE_SECONDS;
        // With an attack of 0 this branch is not taken, so smoothstep never gets an empty range.
        const float level = time < layer.attack ? glm::smoothstep(0.0F, layer.attack, time)
                                                : std::exp((layer.attack - time) / layer.decay);
        samples[i] *= std::max(level - lastLevel, 0.0F) * layer.volume * note.volume;
    }
    return samples;
}

void MixIn(std::vector<float>& mix, const std::vector<float>& samples, float start, float gain) {
    const std::size_t offset = SampleCount(start);
    // The mix only grows; a note that ends earlier leaves its length as it is.
    mix.resize(std::max(mix.size(), offset + samples.size()));
    for (std::size_t i = 0; i < samples.size(); ++i) {
        mix[offset + i] += samples[i] * gain;
    }
}

std::vector<float> Wrap(const std::vector<float>& samples, std::size_t length) {
    std::vector<float> loop(length);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        // What rings on past the end is added to the beginning, so the loop joins smoothly: with a
        // length of 100, sample 250 lands on 50. The length must not be 0.
        loop[i % length] += samples[i];
    }
    return loop;
}

} // namespace

void Read(const Setting& setting, Sound::Note& note) {
    const Json::Array& elements = setting.Elements();
    setting.Expect(elements.size() == 2 || elements.size() == 3, "expected [start, pitch] or [start, pitch, volume]");
    Read(setting.Inner(elements[0]), note.start);
    if (elements[1].IsText()) {
        // An unreadable name becomes 0 Hertz, which the pitch check below then rejects.
        note.hertz = PitchOfName(elements[1].AsText()).value_or(0);
    } else {
        Read(setting.Inner(elements[1]), note.hertz);
    }
    if (elements.size() == 3) {
        Read(setting.Inner(elements[2]), note.volume);
    }
    setting.Expect(IsWithin(note.start, 0, LONGEST_SECONDS), "a note starts within the first 5 seconds");
    setting.Expect(IsWithin(note.hertz, 20, HIGHEST_HERTZ), "a pitch is a name such as \"F#5\", or 20 to 16000 Hertz");
}

void Sound::Layer::Declare(Settings& settings) {
    settings.Required("notes", notes);
    settings.Optional("partials", partials);
    settings.OptionalNotNegative("damping", damping);
    settings.Optional("noise", noise);
    settings.Optional("glide", glide);
    settings.Optional("attack", attack);
    settings.Optional("decay", decay);
    settings.Optional("volume", volume);
    settings.Optional("repeat", repeat);
    settings.Check(IsWithin(attack, 0, 1), "attack", "must be from 0 to 1");
    // Strike and AddPartials divide by the decay, so it must stay above 0.
    settings.Check(IsWithin(decay, 0.001F, 1), "decay", "must be from 0.001 to 1");
    // Repeat is [seconds between strikes, number of strikes], and a note is struck at least once.
    settings.Check(IsWithin(repeat.x, 0, 1) && IsWithin(repeat.y, 1, 64), "repeat", "at most [1, 64]");
}

void Sound::Declare(Settings& settings) {
    settings.Required("layers", m_layers);
    settings.Optional("peak", m_peak);
    settings.Optional("echo", m_echo);
    settings.Optional("loopLength", m_loopLength);
    settings.Check(IsWithin(m_peak, 0, 1), "peak", "must be from 0 to 1");
    settings.Check(IsWithin(m_echo.x, 0, 1) && IsWithin(m_echo.y, 0, 1), "echo", "both must be from 0 to 1");
    settings.Check(IsWithin(m_loopLength, 0, LONGEST_SECONDS), "loopLength", "must be from 0 to 5");
}

std::vector<float> Sound::Synthesize() const {
    Random random(1);
    std::vector<float> mix;
    for (const Layer& layer : m_layers) {
        for (const Note& note : layer.notes) {
            std::vector<float> struck;
            for (int i = 0; i < static_cast<int>(layer.repeat.y); ++i) {
                // Only noise comes out differently each time.
                if (i == 0 || layer.noise > 0) {
                    struck = Strike(layer, note, random);
                }
                // A start of 0.5 with a repeat of [0.1, 3] strikes at 0.5, 0.6 and 0.7 seconds.
                MixIn(mix, struck, note.start + static_cast<float>(i) * layer.repeat.x, 1);
            }
        }
    }
    if (m_echo.y > 0) {
        // A copy, since MixIn changes and may reallocate the mix, and each echo must repeat the
        // dry sound only. An echo of [0.2, 0.5] adds it at 0.2, 0.4 and 0.6 seconds with gains of
        // 0.5, 0.25 and 0.125.
        const std::vector<float> dry = mix;
        for (int i = 1; i <= ECHOES; ++i) {
            MixIn(mix, dry, m_echo.x * static_cast<float>(i), std::pow(m_echo.y, static_cast<float>(i)));
        }
    }
    // Comes after the echoes so that their tails are folded in too. A length of 0 leaves the sound
    // unlooped.
    if (const std::size_t length = SampleCount(m_loopLength); length > 0) {
        mix = Wrap(mix, length);
    }

    // The tiny start value avoids a division by 0 for a silent mix. Measured last, because
    // overlaps, echoes and folding all raise the loudest sample: if it is 2 and the peak 0.5,
    // everything is scaled by 0.25.
    float loudest = 1e-6F;
    for (const float sample : mix) {
        loudest = std::max(loudest, std::abs(sample));
    }
    for (float& sample : mix) {
        sample *= m_peak / loudest;
    }
    return mix;
}

} // namespace Tervallo::inline Engine
