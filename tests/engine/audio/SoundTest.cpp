/*
 * Runs the game frame by frame, renders what the mixer plays into a buffer of samples and judges
 * the sound by its numbers: zero crossings for pitch, steps between samples for clicks and
 * silence. One test asks the OpenAL device itself instead. The output is chosen in the options
 * before the runtime starts, so changing it later takes a Quit first.
 */
#include "engine/audio/Sound.h"

#include "engine/audio/SoundSource.h"
#include "support/SceneTest.h"

#include <AL/alc.h>
#include <AL/efx.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace Tervallo::Testing {
namespace {

class Sounds : public SceneTest {
protected:
    Sounds() { options.sound = SoundOutput::Loopback; }

    SoundSource& SpawnLoop(const std::string& sound) {
        return Spawn(R"({"SoundSource": {"loop": true, "sound": ")" + sound + "\"}}").Require<SoundSource>();
    }

    /// Runs frames and appends what they sound like to `mix`.
    void Listen(int frames) {
        // Each frame of the game is followed by a sixtieth of a second of sound, so a change made
        // between two calls is heard from the next frame on. The span is taken after the resize,
        // which may move the buffer.
        for (int frame = 0; frame < frames; ++frame) {
            RunFrames(1);
            mix.resize(mix.size() + SAMPLES_PER_FRAME);
            Service<Mixer>().Render(std::span(mix).last(SAMPLES_PER_FRAME));
        }
    }

    /// The largest step between neighbouring samples: a click stands out as one.
    static float LargestStep(std::span<const float> samples) {
        float largest = 0;
        for (std::size_t i = 1; i < samples.size(); ++i) {
            largest = std::max(largest, std::abs(samples[i] - samples[i - 1]));
        }
        return largest;
    }

    static constexpr std::size_t SAMPLES_PER_FRAME = Sound::SAMPLE_RATE / 60;
    std::vector<float> mix;
};

TEST_F(Sounds, TheVoicesHaveNoSendsToEffectsThatTheGameDoesNotUse) {
    // OpenAL's driver that plays to nowhere stands in for a sound card. The library reads its choice once, at its first
    // use, which in a process that runs this test alone is here.
    setenv("ALSOFT_DRIVERS", "null", 1);
    for (const SoundOutput output : {SoundOutput::Loopback, SoundOutput::Device}) {
        SCOPED_TRACE(output == SoundOutput::Device ? "the player's device" : "the loopback");
        // Ends the runtime of the previous pass, so that GetRuntime starts one with the new
        // output.
        Quit();
        options.sound = output;
        GetRuntime();
        ALCdevice* device = alcGetContextsDevice(alcGetCurrentContext());
        ASSERT_NE(device, nullptr);
        // Not a possible answer, so a query that writes nothing fails the test too.
        ALCint sends = -1;
        alcGetIntegerv(device, ALC_MAX_AUXILIARY_SENDS, 1, &sends);
        EXPECT_EQ(sends, 0);
    }
    unsetenv("ALSOFT_DRIVERS");
}

TEST_F(Sounds, ANoteSoundsAtItsPitchTimesTheSources) {
    WriteContent("tone", R"({"layers": [{"notes": [[0, "A4"]], "decay": 1}]})");
    SoundSource& source = SpawnLoop("tone");
    source.SetPitch(1.5F);
    source.Play();
    Listen(60);
    int cycles = 0;
    for (std::size_t i = 1; i < mix.size(); ++i) {
        // Counts only the crossings from below zero upwards, one for each cycle. A4 is 440 Hz,
        // times 1.5 is 660, and 60 frames are one second.
        cycles += int{mix[i - 1] < 0 && mix[i] >= 0};
    }
    EXPECT_NEAR(cycles, 660, 3);
}

TEST_F(Sounds, TheEngineClicksNeitherAtItsSeamNorWhenItStops) {
    SoundSource& engine = SpawnLoop("sounds/engine");
    engine.Play();
    Listen(36);
    const float withinTheLoop = LargestStep(mix);
    // A silent engine would have no steps at all and pass the comparisons below.
    ASSERT_GT(withinTheLoop, 0);

    Listen(85);
    engine.Stop();
    Listen(10);
    // The mix now holds all 131 frames, the stop included. Its largest step may exceed that of the
    // first 36 by a fifth at most.
    EXPECT_LE(LargestStep(mix), withinTheLoop * 1.2F);
    EXPECT_EQ(LargestStep(std::span(mix).last(SAMPLES_PER_FRAME)), 0);
}

TEST_F(Sounds, APausedGameIsSilentUntilItResumes) {
    SpawnLoop("sounds/engine").Play();
    for (const bool isPaused : {true, false}) {
        Scene::Current().SetPaused(isPaused);
        Listen(10);
        // Only the last five of the ten frames count, which leaves the sound time to fade out or
        // come back.
        EXPECT_EQ(LargestStep(std::span(mix).last(SAMPLES_PER_FRAME * 5)) == 0, isPaused);
    }
}

} // namespace
} // namespace Tervallo::Testing
