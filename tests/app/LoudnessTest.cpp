// The mix of the real game, as a sound card would get it but without its limiter: full scale is 1.
#include "engine/audio/Sound.h"
#include "game/GameSystem.h"
#include "support/DriverTest.h"

#include <array>
#include <cmath>

namespace Tervallo::Testing {
namespace {

using ::testing::AllOf;
using ::testing::Contains;
using ::testing::Ge;
using ::testing::Gt;
using ::testing::IsSupersetOf;
using ::testing::Lt;

/// Listens to every frame of the game.
class Ear final : public Component {
public:
    /// The loudest sample since the last time.
    float TakePeak() { return std::exchange(m_peak, 0); }

private:
    void OnAfterFrame(float /*deltaTime*/) override {
        std::array<float, Sound::SAMPLE_RATE / 60> samples;
        Service<Mixer>().Render(samples);
        for (const float sample : samples) {
            m_peak = std::max(m_peak, std::abs(sample));
        }
    }

    float m_peak = 0;
};

class LoudnessTest : public DriverTest {
protected:
    LoudnessTest() {
        options.runtime.sound = SoundOutput::Loopback;
        m_ear = &GetDriver().GetGame().GetScene().CreateNode("Ear").Add<Ear>();
    }

    /// Runs some seconds, and adds the sounds that they started to `heard`.
    void Listen(int seconds) {
        RunFrames(seconds * 60);
        std::ranges::move(Texts("sounds"), std::back_inserter(heard));
    }

    void ExpectHeardWithoutClipping(const std::string& what) {
        const float peak = m_ear->TakePeak();
        RecordProperty(what + "Peak", fmt::format("{:.2f}", peak));
        EXPECT_THAT(peak, AllOf(Gt(0.1F), Lt(1))) << what;
    }

    std::vector<std::string> heard;

private:
    Handle<Ear> m_ear;
};

TEST_F(LoudnessTest, NothingClipsInALongRaceOrInItsCrash) {
    StartRace();
    Do("pilot on");
    Listen(120);
    EXPECT_THAT(heard, IsSupersetOf({"coin", "gate", "carLand"}));
    ExpectHeardWithoutClipping("race");

    Do("pilot off");
    Do("down 270 535");
    RunUntil([](const Json& state) { return state["buttons"].Find("restart"); }, 300);
    ExpectHeardWithoutClipping("crash");
}

TEST_F(LoudnessTest, NothingClipsWhenTheCoinsOfARewardArrive) {
    const auto collect = [&](const std::string& what) {
        Press("collect");
        RunFrames(2);
        Do("up");
        heard.clear();
        Listen(5);
        EXPECT_THAT(heard, Contains("reward").Times(Ge(10))) << what;
        ExpectHeardWithoutClipping(what);
    };

    StartRace();
    GameMode::AbstractGameMode& mode = Game::GameSystem::ActiveGameMode();
    for (char32_t letter = 0; mode.GetWordCharacter(letter); RunFrames(60)) {
        mode.OnWordCharacterCollected({letter});
    }
    Tap("quit");
    collect("word");

    Tap("restart");
    Tap("store");
    Tap("video");
    collect("video");
}

} // namespace
} // namespace Tervallo::Testing
