/*
 * Spawns single particle systems at x = 10 and counts their particles or follows them through
 * simulated time. Particles appear through playing or through a direct call, and a system counts
 * as alive while it still has some.
 */
#include "engine/render/ParticleSystem.h"

#include "support/SceneTest.h"

namespace Tervallo::Testing {
namespace {

class ParticleSystemTest : public SceneTest {
protected:
    ParticleSystem& SpawnSystem(std::string_view settings) {
        return Spawn(fmt::format(R"({{"position": [10, 0], "ParticleSystem": {{{}}}}})", settings))
            .Require<ParticleSystem>();
    }
};

TEST_F(ParticleSystemTest, ItEmitsItsBurstAndItsRateAndLivesUntilTheLastParticleIsGone) {
    // The burst gives 5 at once, and 21 a second for half a second gives 10 more, the eleventh not
    // being due. The last one appears at 10 / 21 = 0.48 seconds and lives until 2.48, between the
    // checks at 2.3 and 2.6.
    ParticleSystem& system = SpawnSystem(R"("burst": 5, "rate": 21, "duration": 0.5, "lifetime": 2)");
    EXPECT_FALSE(system.IsAlive());
    system.Play();
    EXPECT_EQ(system.Particles().size(), 5);
    RunSeconds(1);
    EXPECT_EQ(system.Particles().size(), 15);
    RunSeconds(1.3F);
    EXPECT_TRUE(system.IsAlive());
    RunSeconds(0.3F);
    EXPECT_FALSE(system.IsAlive());
}

TEST_F(ParticleSystemTest, ALoopKeepsWithinItsLimitAndEmitsOnlyWhileAllowed) {
    ParticleSystem& system = SpawnSystem(R"("playOnCreate": true, "loop": true, "rate": 600, "maxParticles": 20)");
    RunSeconds(2.5F);
    system.Emit(50);
    EXPECT_EQ(system.Particles().size(), 20);

    system.SetEmissionEnabled(false);
    RunSeconds(1.1F);
    EXPECT_TRUE(system.Particles().empty());

    system.SetEmissionEnabled(true);
    RunFrames(1);
    // Stopping leaves the particles that are already flying, while switching the node off removes
    // them at once.
    system.Stop();
    EXPECT_TRUE(system.IsAlive());
    system.GetNode().SetActive(false);
    EXPECT_FALSE(system.IsAlive());
}

TEST_F(ParticleSystemTest, ParticlesFlyInTheWorldAndCanBeMovedAndEndedFromOutside) {
    ParticleSystem& system = SpawnSystem(R"("direction": [1, 0], "speed": 2, "gravity": [0, -4], "lifetime": 9)");
    system.Emit(2);
    system.GetNode().Translate({0, 0, 50});
    ASSERT_EQ(system.Particles().size(), 2);
    // A particle without time left is dropped in the next update, so one of the two remains.
    system.Particles()[1].remainingLifetime = 0;
    RunSeconds(1);
    system.TranslateParticles({-100, 0, 0});
    ASSERT_EQ(system.Particles().size(), 1);
    // From x = 10 it flies 2 to the right and falls 4 / 2 = 2 in a second, then is moved by -100.
    // The node's own move by 50 must not show in z.
    EXPECT_LT(glm::distance(system.Particles()[0].position, Vec3(-88, -2, 0)), 0.1F);
}

TEST_F(ParticleSystemTest, ItLeavesTheGamesRandomSourceAlone) {
    ParticleSystem& system = SpawnSystem(R"("spread": 90, "speed": [1, 5])");
    // A copy gives the value that the game would draw next. The differing velocities show that
    // random numbers were indeed drawn, so the equal values mean that they came from elsewhere.
    Random untouched = GameRandom();
    system.Emit(2);
    ASSERT_EQ(system.Particles().size(), 2);
    EXPECT_NE(system.Particles()[0].velocity, system.Particles()[1].velocity);
    EXPECT_EQ(GameRandom().Value(), untouched.Value());
}

} // namespace
} // namespace Tervallo::Testing
