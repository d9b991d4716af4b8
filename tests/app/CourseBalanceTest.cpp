// The course as a whole: care clears it, carelessness does not, and it never leaves a car stranded.
#include "course/LevelSectionsDatabase.h"
#include "engine/content/Settings.h"
#include "game/skins/GameCarsDatabase.h"
#include "modes/GameModeWorld1Endless.h"
#include "support/DriverTest.h"
#include "support/Existing.h"
#include "vehicle/GameCarController.h"

namespace Tervallo::Testing {
namespace {

using Game::Car::EnumGameCarModel;
using GameMode::Endless::GameModeWorld1Endless;

class CourseBalanceTest : public DriverTest {
protected:
    /// A new game, in which the models take turns from seed to seed.
    void StartRaceWith(int seed) {
        Quit();
        options.runtime.seed = seed;
        m_mode = GetDriver().GetGame().GetScene().Find<GameModeWorld1Endless>();
        const auto& skins = m_mode->CarsDatabase().Skins();
        const auto model = static_cast<EnumGameCarModel>(seed % 3);
        m_mode->CarsDatabase().UnlockAndSelectSkin(
            *std::ranges::find(skins, model, &Game::Skins::CarSkinData::CarModel));
        m_mode->ReloadGameMode();
        StartRace();
        ASSERT_EQ(Car().CarModel(), model);
    }

    /// The score at which the race ends, or the goal. A race that neither ends nor goes on fails the test.
    int RaceTo(int goal) {
        constexpr int LONGEST_SECONDS_A_GATE = 40;
        int score = 0;
        for (int idle = 0; IsRunning() && score < goal; ++idle) {
            if (idle == LONGEST_SECONDS_A_GATE) {
                ADD_FAILURE() << "stranded after gate " << score << " with seed " << options.runtime.seed;
                break;
            }
            RunFrames(60);
            if (m_mode->CurrentScore() > score) {
                score = m_mode->CurrentScore();
                idle = 0;
            }
        }
        return std::min(score, goal);
    }

    /// Of the seeds from 1 on, sorted.
    std::vector<int> Scores(int seeds, int goal, const std::function<void()>& drive) {
        std::vector<int> scores;
        for (int seed = 1; seed <= seeds; ++seed) {
            StartRaceWith(seed);
            drive();
            scores.push_back(RaceTo(goal));
        }
        std::ranges::sort(scores);
        RecordProperty("scores", ::testing::PrintToString(scores));
        return scores;
    }

    [[nodiscard]] bool IsRunning() const { return m_mode->CurrentState() == GameModeWorld1Endless::EnumState::Running; }
    static Game::Car::GameCarController& Car() {
        return Existing(Scene::Current().Find<Game::Car::GameCarController>());
    }

private:
    Handle<GameModeWorld1Endless> m_mode;
};

TEST_F(CourseBalanceTest, ThePilotClearsEverySectionWithEachModel) {
    for (const int seed : {21, 22, 23}) {
        StartRaceWith(seed);
        // Each section has a gate, and the bag deals them all before it repeats one. A further gate ends the last.
        const auto* sections =
            ReadContent<Game::Databases::LevelSectionsDatabase*>(Service<ContentLibrary>(), "databases/sections");
        const int goal = static_cast<int>(sections->LevelSectionPrefabs.size()) + 1;
        Do("pilot on");
        EXPECT_EQ(RaceTo(goal), goal) << "seed " << seed;
    }
}

TEST_F(CourseBalanceTest, ThePilotPassesAHundredGatesOnNineSeedsOfTen) {
    const std::vector<int> scores = Scores(10, 100, [&] { Do("pilot on"); });
    EXPECT_GE(std::ranges::count(scores, 100), 9) << ::testing::PrintToString(scores);
}

TEST_F(CourseBalanceTest, ThePilotStillGetsFarWithTheReflexesOfAHuman) {
    const std::vector<int> scores = Scores(9, 15, [&] { Do("pilot on 150"); });
    EXPECT_EQ(scores[4], 15) << ::testing::PrintToString(scores);
}

TEST_F(CourseBalanceTest, HoldingThePedalDownLosesTheEggWithinAFewGates) {
    constexpr int FAR_TOO_MANY = 50;
    const std::vector<int> scores = Scores(20, FAR_TOO_MANY, [&] { Press("pedal"); });
    EXPECT_GE(scores[9], 1) << ::testing::PrintToString(scores);
    EXPECT_LE(scores[10], 5) << ::testing::PrintToString(scores);
    EXPECT_LT(scores.back(), FAR_TOO_MANY);
}

} // namespace
} // namespace Tervallo::Testing
