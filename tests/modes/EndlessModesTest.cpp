/*
 * Plays the endless modes through the running game and checks what a race leaves behind: events,
 * pages, score, coins, letters, saved data and log lines. Some tests call the mode directly,
 * others go through taps and frames. An EventRecorder, emptied with Take, limits an expected list
 * to the calls since then. Whether progress lasts is checked by quitting, or by killing a child
 * process, and then asking World1 again.
 */
#include "core/events/EventRouter.h"
#include "course/LevelFactory.h"
#include "engine/content/Settings.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "game/GameEvents.h"
#include "game/GameSystem.h"
#include "game/skins/GameColorsDatabase.h"
#include "modes/GameModeWorld1Endless.h"
#include "modes/PartialGameMode.h"
#include "support/DriverTest.h"
#include "support/EventRecorder.h"
#include "support/Existing.h"
#include "vehicle/GameCarController.h"
#include "vehicle/GameFXCarLanding.h"

#include <algorithm>
#include <climits>
#include <csignal>
#include <set>

namespace Tervallo::Testing {
namespace {

using Game::GameSystem;
using GameMode::EnumGameMode;
using GameMode::Endless::GameModeWorld1Endless;
using ::testing::Contains;
using ::testing::Each;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;
using enum GameModeWorld1Endless::EnumState;

class EndlessModesTest : public DriverTest {
protected:
    Scene& GetScene() { return GetDriver().GetGame().GetScene(); }
    GameModeWorld1Endless& World1() { return Existing(GetScene().Find<GameModeWorld1Endless>()); }

    /// The number of the first section of a new race on which a letter may lie.
    int FirstSectionWithALetter() {
        World1().EndRace();
        World1().ReloadGameMode();
        auto& course = Existing(GetScene().Find<Game::Level::LevelFactory>());
        // Hands the course positions 10 units apart instead of driving there. The bound of 5000
        // ends the loop after 500 steps should no letter be allowed, and the number returned is
        // then just that of the last section laid.
        for (float x = 0; !World1().CanSpawnWordCharacter() && x < 5000; x += 10) {
            course.OnManagedLateUpdate({x, 0, 0});
        }
        return course.LevelSectionSpawnedInThisRound();
    }
};

TEST_F(EndlessModesTest, ARaceStartsAndEndsOnceHoweverOftenItIsAsked) {
    StartRace();
    EventRecorder events;
    World1().StartRace();
    World1().ReloadGameMode();
    World1().LoadGameMode();
    EXPECT_EQ(World1().CurrentState(), Running);
    EXPECT_EQ(GameClock().TimeScale(), 1.5F);

    World1().OnScoreTriggered(Game::ScoreTriggerInfo{4});
    // Drops whatever the score trigger sent, so the list below belongs to the quit and the two
    // calls after it: the second end and the late start must add nothing.
    events.Take();
    World1().UserClickQuitGameButton();
    World1().EndRace();
    World1().StartRace();
    EXPECT_THAT(events.Take(), ElementsAre("OnGameOver", "EndRace"));
    EXPECT_EQ(World1().CurrentState(), GameOver);
    EXPECT_EQ(World1().CurrentScore(), 4);
    EXPECT_EQ(World1().GetSavedData().PlayedGamesTotal(), 1);

    RunFrames(58);
    EXPECT_THAT(Texts("pages"), ElementsAre("Race"));
    RunFrames(4);
    EXPECT_THAT(Texts("pages"), ElementsAre("RaceEnd"));

    const std::string analytics = saveFolder.Read("analytics.jsonl");
    // Two lines in all, though a start was asked for three times and an end twice.
    EXPECT_EQ(std::ranges::count(analytics, '\n'), 2);
    EXPECT_THAT(analytics, HasSubstr(R"("player_played_games_total":1)"));
    EXPECT_THAT(analytics, HasSubstr(R"("player_score":4,"player_best_score":4)"));
}

TEST_F(EndlessModesTest, AKillOnceTheRaceHasEndedCostsNothingOfIt) {
    // Runs in a child process, as the statement of a death test. SIGKILL cannot be caught, so no
    // destructor or shutdown step gets to save anything after it.
    const auto raceUntilKilled = [&] {
        StartRace();
        World1().OnCoinCollected(Game::CoinCollectInfo{.CurrencyValue = 5});
        World1().OnScoreTriggered(Game::ScoreTriggerInfo{3});
        char32_t letter = 0;
        World1().GetWordCharacter(letter);
        World1().OnWordCharacterCollected({letter});
        World1().UserClickQuitGameButton();
        raise(SIGKILL);
    };
    EXPECT_EXIT(raceUntilKilled(), testing::KilledBySignal(SIGKILL), "");

    // This process has played no race, so the 5 coins, the score of 3 and the letter can only come
    // from what the child had stored before it died.
    const auto& saved = World1().GetSavedData();
    EXPECT_EQ(saved.PlayedGamesTotal(), 1);
    EXPECT_EQ(saved.CurrencyCoins(), 5);
    EXPECT_EQ(saved.BestScore(), 3);
    EXPECT_EQ(World1().GetWordCollectorInfo()->CollectedCharacters.size(), 1);
}

TEST_F(EndlessModesTest, EachReloadBringsTheNextColourSchemeRoundAndRound) {
    const auto& schemes = World1().GameColorsDatabase()->GameColorSchemeDatas;
    // The main menu repaints its title on this; a reload leaves the title as it was.
    struct Listener : Tracked {
        int heard = 0;
    } menu;
    GameSystem::OnGameColorsChanged.Connect(&menu, [&menu] { ++menu.heard; });
    const Material& ramp = *ReadContent<Material*>(Service<ContentLibrary>(), "materials/course#ramp");
    // One pass more than there are schemes, to see the round close: three schemes would give the
    // passes 0, 1, 2 and 0 again.
    for (std::size_t reloads = 0; reloads <= schemes.size(); ++reloads) {
        const std::size_t scheme = reloads % schemes.size();
        EXPECT_EQ(World1().EnvironmentID(), scheme);
        EXPECT_EQ(World1().Camera().BackgroundColor(), schemes[scheme].GameCameraBackgroundColor);
        EXPECT_EQ(ramp.MainColor(), schemes[scheme].RampColor);
        World1().ReloadGameMode();
    }
    EXPECT_EQ(menu.heard, 0);
}

TEST_F(EndlessModesTest, EveryChangeOfTheBalanceIsAnnouncedAndStopsAtTheLimits) {
    GameModeWorld1Endless& mode = World1();
    EventRecorder events;
    // Take empties the recorder, so a call also proves that the balance was announced exactly once
    // since the call before.
    const auto expectBalance = [&](int coins) {
        EXPECT_EQ(mode.GetCurrencyCoinsAmount(), coins);
        EXPECT_THAT(events.Take(), ElementsAre("CurrencyCoinBalanceChanged", "CoinPickup"));
    };
    // A pickup without details must neither pay nor announce: the first check below has room for
    // one pair of events, that of the 5 coins.
    mode.OnCoinCollected(std::nullopt);
    mode.OnCoinCollected(Game::CoinCollectInfo{5});
    expectBalance(5);
    mode.SubstractCurrencyCoinsAmount(8);
    expectBalance(-3);
    // -3 + INT_MIN lies below the range of int and has to stop at INT_MIN.
    mode.AddCurrencyCoinsAmount(INT_MIN);
    expectBalance(INT_MIN);
    mode.SetCurrencyCoinsAmount(1);
    expectBalance(1);
    // 1 - INT_MIN is 2147483649, two past INT_MAX. Turning this into an addition of -INT_MIN would
    // not do, since int has no such value.
    mode.SubstractCurrencyCoinsAmount(INT_MIN);
    expectBalance(INT_MAX);

    // After the quit, World1 belongs to a new start of the game, so the balance must come back
    // from the save.
    Quit();
    EXPECT_EQ(World1().GetCurrencyCoinsAmount(), INT_MAX);
}

TEST_F(EndlessModesTest, TheDustInTheAirMovesWithTheWorldWhenItShiftsBack) {
    StartRace();
    Press("pedal");
    RunFrames(30);
    auto& car = Existing(GetScene().Find<Game::Car::GameCarController>());
    // Sent by hand at the car's own position, so the landing dust does not depend on a wheel
    // touching the ground in this very frame.
    Core::EventRouter::Global().RouteEvent(Game::EnumGameEvent::CarWheelHitGround,
                                           Vec2(car.TrackPositionPoint().Position()));
    ParticleSystem& smoke = *car.GetNode().GetDownwards<ParticleSystem>().at(0);
    ParticleSystem& landing =
        Existing(GetScene().Find<Game::FX::GameFXCarLanding>()).GetNode().Require<ParticleSystem>();
    ASSERT_FALSE(smoke.Particles().empty());
    ASSERT_FALSE(landing.Particles().empty()) << "the wheel touched the ground without raising dust";
    const float smokeX = smoke.Particles().front().position.x;
    const float landingX = landing.Particles().back().position.x;
    const float carX = car.TrackPositionPoint().Position().x;

    // Far enough for the world to shift back at the end of the next frame.
    const float jump = 150 - carX;
    car.GetNode().Translate({jump, 0, 0});
    RunFrames(1);
    // How far the world moved, plus what the car drove in this frame. A car found at 30, say,
    // would give 30 - 150 = -120. Because the driven part is in the figure as well, the positions
    // below need some tolerance.
    const float shift = car.TrackPositionPoint().Position().x - (carX + jump);
    ASSERT_LT(shift, -100);
    ASSERT_FALSE(landing.Particles().empty() || smoke.Particles().empty()) << "the dust settled within a frame";
    EXPECT_NEAR(landing.Particles().back().position.x, landingX + shift, 1);
    EXPECT_NEAR(smoke.Particles().front().position.x, smokeX + shift, 2);
}

TEST_F(EndlessModesTest, TheScoreIsTheLastGateAndTheBestOnlyRises) {
    // The order matters: the last gate, 2, is lower than the highest, 3, so score and best must
    // differ.
    for (const int gate : {1, 3, 2}) {
        World1().OnScoreTriggered(Game::ScoreTriggerInfo{gate});
    }
    World1().OnScoreTriggered(std::nullopt);
    EXPECT_EQ(World1().CurrentScore(), 2);
    EXPECT_EQ(World1().BestScore(), 3);

    World1().ReloadGameMode();
    EXPECT_EQ(World1().CurrentScore(), 0);
    World1().GetSavedData().SetBestScore(1, true);
    EXPECT_EQ(World1().BestScore(), 1);
}

TEST_F(EndlessModesTest, LettersComeLaterOnceAWordHasBeenClaimed) {
    EXPECT_EQ(FirstSectionWithALetter(), 3);

    std::set<int> firstSections;
    for (int claims = 0; claims < 12; ++claims) {
        World1().ValidateWordClaiming();
        const int first = FirstSectionWithALetter();
        EXPECT_EQ(FirstSectionWithALetter(), first);
        firstSections.insert(first);
    }
    // The set drops repeats, so over twelve claims both 5 and 6 must turn up, and no other
    // section.
    EXPECT_THAT(firstSections, ElementsAre(5, 6));
}

TEST_F(EndlessModesTest, SwitchingWorldsLeavesNothingBehindAndCanBeUndone) {
    RunFrames(1);
    const int objects = State()["objects"].AsInt();
    const Camera& firstCamera = World1().Camera();

    GameSystem::LoadGameMode(EnumGameMode::World1Level);
    EXPECT_EQ(GameSystem::CurrentGameWorld(), EnumGameWorld::World1);

    GameSystem::LoadGameMode(EnumGameMode::World2Endless);
    RunFrames(1);
    const Camera& secondCamera = GameSystem::ActiveGameMode().Camera();
    EXPECT_TRUE(secondCamera.IsLive());
    EXPECT_FALSE(firstCamera.IsLive());
    EXPECT_FALSE(State().Find("car"));
    EXPECT_FALSE(GameSystem::ActiveGameMode().GetWordCollectorInfo());
    EXPECT_THROW(std::ignore = GameSystem::SelectedCarSkin(), GameMode::NotImplementedError);

    GameSystem::LoadGameMode(EnumGameMode::World1Endless);
    RunFrames(1);
    EXPECT_THAT(log.TakeInfos(), Contains("World2Endless OnUnloadGameMode ()"));
    EXPECT_FALSE(secondCamera.IsLive());
    // The count must be back where it began: a leftover of either mode would raise it, and a first
    // world built only in part would lower it.
    EXPECT_EQ(State()["objects"].AsInt(), objects);
    StartRace();
}

TEST_F(EndlessModesTest, WorldTwoAsTheStartModeLogsWhatItLacksAndGoesOn) {
    EditContent("scenes/game.json", R"("startGameModeID": "World1Endless")", R"("startGameModeID": "World2Endless")");
    Tap("play");
    RunFrames(120);
    Tap("quit");

    const std::vector<std::string> infos = log.TakeInfos();
    EXPECT_EQ(std::ranges::count(infos, "World2Endless OnInitialize ()"), 1);
    EXPECT_THAT(infos, Contains("World2Endless OnStartGameMode ()"));
    const std::vector<std::string> errors = log.TakeErrors();
    // Each also passes on an empty list, so that there are errors at all needs a check of its own.
    EXPECT_THAT(errors, Not(IsEmpty()));
    EXPECT_THAT(errors, Each(HasSubstr("is not implemented")));
}

TEST_F(EndlessModesTest, TwoModesWithOneIdentifierAreReported) {
    EditContent("scenes/game.json", R"(["World1", "World2"])", R"(["World1", "World2", "World2"])");
    RunFrames(1);
    EXPECT_THAT(log.TakeErrors(), Contains(HasSubstr("Two game modes are called World2Endless")));
}

} // namespace
} // namespace Tervallo::Testing
