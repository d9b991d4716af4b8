/*
 * Plays whole races through the driver and checks them by the state that it reports as JSON, by
 * the sounds and pages in it, and by where nodes appear on screen. Input comes from a held pedal,
 * from the pilot or from raw pointer commands, and a press lasts until its up. Options are set
 * before the game starts, so a test that changes them midway quits first. Progress passes from one
 * start to the next through the save folder.
 */
#include "engine/render/Camera.h"
#include "game/GameSystem.h"
#include "support/DriverTest.h"
#include "support/Existing.h"
#include "vehicle/GameCarController.h"
#include "vehicle/GameParcelEgg.h"

namespace Tervallo::Testing {
namespace {

using Game::GameSystem;
using ::testing::AnyOf;
using ::testing::Contains;
using ::testing::Each;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Not;

// Put alone into options.sections, it keeps bumps out of a race, so that what happens to the egg
// comes from the throttle or from the test itself.
constexpr int FLAT_SECTION = 1001;

class RaceTest : public DriverTest {
protected:
    // The distance counts from the start of the race, not from this call: DriveTo(10000) after
    // DriveTo(5000) drives only the second half. It also returns when the race is over, so a
    // caller that needs the distance must check IsOver. The pilot stays on afterwards.
    Json DriveTo(double distance) {
        Do("pilot on");
        return RunUntil([&](const Json& state) { return state["distance"].AsNumber() >= distance || IsOver(state); },
                        900);
    }
    static bool IsOver(const Json& state) { return state["race"].AsText() == "GameOver"; }
    static std::string Letters() { return GameSystem::ActiveGameMode().GetWordCollectorInfo()->CollectedCharacters; }

    /// Where a node is seen, from -1 to 1 both ways.
    static Vec2 OnScreen(const Node& node) {
        // The camera is read anew at each call, so a position belongs to the frame that has just
        // run. Dividing by w applies the perspective; without it the limits from -1 to 1 would
        // mean nothing.
        const Vec4 clip = GameSystem::ActiveGameMode().Camera().ViewProjection(540.0F / 960) * Vec4(node.Position(), 1);
        return Vec2(clip) / clip.w;
    }
};

TEST_F(RaceTest, APlayerLosesTheEggAndRacesAgain) {
    EXPECT_THAT(Texts("pages"), ElementsAre("MainMenu"));
    for (const int games : {1, 2}) {
        StartRace();
        EXPECT_THAT(Texts("pages"), ElementsAre("Race"));
        Press("pedal");
        const Json end = RunUntil(IsOver, 300);
        // The race ended with the pedal still held, and a further down is refused until the
        // pointer is up.
        Do("up");
        EXPECT_TRUE(end["egg"]["broken"].AsBool());
        EXPECT_EQ(end["games"].AsInt(), games);

        Tap("restart");
        const Json menu = RunUntil([](const Json& state) { return state["buttons"].Find("play"); });
        EXPECT_EQ(menu["race"].AsText(), "ReadyToPlay");
        // The scheme moves on by one with each restart: 1 after the first game, 2 after the
        // second.
        EXPECT_EQ(menu["scheme"].AsInt(), games);
        EXPECT_EQ(menu["distance"].AsNumber(), 0);
        EXPECT_FALSE(menu["egg"]["broken"].AsBool());
    }
}

TEST_F(RaceTest, ALongDriveLeavesTheSceneNoLargerAndItsProgressOutlastsARestart) {
    StartRace();
    const Json half = DriveTo(5000);
    const Json end = DriveTo(10000);
    ASSERT_FALSE(IsOver(end)) << end.Dump();
    // After a drive of 10000 the car still stands within 101 of the origin, because the scene is
    // shifted back as it goes.
    EXPECT_LT(std::abs(end["car"]["x"].AsNumber()), 101);
    EXPECT_GT(half["score"].AsInt(), 10);
    EXPECT_GT(end["score"].AsInt(), half["score"].AsInt());
    EXPECT_GT(end["coins"].AsInt(), half["coins"].AsInt());
    // A pool may still grow a little, where a run of sections needs more of one thing than any before.
    EXPECT_LT(end["objects"].AsInt(), half["objects"].AsInt() * 1.02);
    // Taken before Quit, since Letters asks the mode of the running game.
    const std::string letters = Letters();
    EXPECT_THAT(letters, Not(IsEmpty()));

    Quit();
    const Json restarted = State();
    EXPECT_EQ(restarted["games"].AsInt(), 1);
    EXPECT_EQ(restarted["coins"].AsInt(), end["coins"].AsInt());
    // The race was still running at Quit, so the best score has to be saved without waiting for a
    // game over.
    EXPECT_EQ(restarted["best"].AsInt(), end["score"].AsInt());
    EXPECT_EQ(Letters(), letters);
}

TEST_F(RaceTest, TheSameSeedGivesTheSameRaceAndAnotherSeedAnother) {
    // A folder of its own keeps the coins and games of one race out of the state of the next. The
    // state is taken before Quit, and Quit comes before the folder goes. Watched or not, a race
    // runs 600 + 1200 frames, so the picture is the only difference.
    const auto race = [&](std::uint64_t seed, bool isWatched) {
        const TemporaryFolder folder;
        options.runtime.saveFolder = folder.Path();
        options.runtime.seed = seed;
        StartRace();
        Do("pilot on");
        RunFrames(600);
        if (isWatched) {
            Do("shot " + folder.Path() + "/race.png");
            EXPECT_THAT(folder.Read("race.png"), ::testing::StartsWith("\x89PNG"));
        }
        RunFrames(1200);
        std::string state = State().Dump();
        Quit();
        return state;
    };
    const std::string first = race(7, false);
    EXPECT_EQ(race(7, true), first);
    EXPECT_NE(race(8, false), first);
}

TEST_F(RaceTest, ThePedalMovesTheCarInTheNextPhysicsStep) {
    StartRace();
    RunFrames(120);
    // At rest first, so that the speed measured below can only come from the pedal.
    ASSERT_LT(std::abs(State()["car"]["vx"].AsNumber()), 0.01);
    Press("pedal");
    RunFrames(2);
    EXPECT_GT(State()["car"]["vx"].AsNumber(), 0.02);
}

TEST_F(RaceTest, FullThrottleOnTheFlatKeepsTheEggAndMakesNoLandingSound) {
    options.sections = {FLAT_SECTION};
    StartRace();
    RunFrames(60);
    // Read only to take the sounds of the start out of the list, so that the check below hears the
    // drive alone.
    State();
    Press("pedal");
    RunFrames(1200);
    // An empty list passes as well; what must not turn up is a sound such as carLand.
    EXPECT_THAT(Texts("sounds"), Each(AnyOf("coin", "gate", "letter", "wordComplete")));
    EXPECT_GT(State()["distance"].AsNumber(), 400);
    EXPECT_FALSE(IsOver(State()));
}

TEST_F(RaceTest, TheCarAndTheEggMoveEvenlyOnScreenThroughOriginShifts) {
    StartRace();
    Do("pilot on");
    Scene& scene = GetDriver().GetGame().GetScene();
    const Node& car = Existing(scene.Find<Game::Car::GameCarController>()).TrackPositionPoint();
    const Node& egg = Existing(scene.Find<Game::Parcel::GameParcelEgg>()).TrackPositionPoint();

    for (int shifts = 0, frame = 0; shifts < 5; ++frame) {
        // Ends the loop with a failure if the shifts stop coming.
        ASSERT_LT(frame, 10000);
        const float x = car.Position().x;
        const Vec2 carBefore = OnScreen(car);
        const Vec2 eggBefore = OnScreen(egg);
        RunFrames(1);
        // Only a shift takes the car back by more than 50 in one frame: from 60 to 5 counts,
        // rolling from 60 to 59 does not.
        shifts += car.Position().x < x - 50 ? 1 : 0;
        // The screen is 2 wide in these units, so 0.03 is 1.5 percent of it. A shift that moved
        // the car but not the camera would jump much further.
        ASSERT_LT(glm::distance(OnScreen(car), carBefore), 0.03F) << "frame " << frame;
        ASSERT_LT(glm::distance(OnScreen(egg), eggBefore), 0.05F) << "frame " << frame;
        ASSERT_LT(glm::length(OnScreen(car)), 0.8F) << "frame " << frame;
    }
}

TEST_F(RaceTest, ThePlayerSeesTheEggBurstAndThenTheCarAtRest) {
    options.sections = {FLAT_SECTION};
    StartRace();
    Press("pedal");
    RunFrames(400);
    const Node& car = Existing(Scene::Current().Find<Game::Car::GameCarController>()).TrackPositionPoint();
    Node& egg = Existing(Scene::Current().Find<Game::Parcel::GameParcelEgg>()).GetNode();

    // Over the tail, where a bump at full speed leaves it.
    egg.Translate({-2.7F, 0.5F, 0});
    for (int frame = 0; frame < 70; ++frame) {
        RunFrames(1);
        ASSERT_LT(std::abs(OnScreen(egg).x), 0.95F) << "frame " << frame;
    }
    EXPECT_TRUE(IsOver(State()));
    RunFrames(300);
    // By now the camera has to have come back to the car, wherever the egg drew it.
    EXPECT_LT(glm::length(OnScreen(car)), 0.6F);
}

TEST_F(RaceTest, OnlyDevelopersMeetTheDeveloperButton) {
    RunFrames(120);
    EXPECT_FALSE(State()["buttons"].Find("developer"));

    Quit();
    options.isDeveloper = true;
    Tap("developer");
    RunFrames(120);
    EXPECT_THAT(Texts("pages"), Contains("Developer"));
}

TEST_F(RaceTest, AScriptCanTapWhileThePilotDrives) {
    StartRace();
    DriveTo(20);
    Do("down 270 100");
    RunFrames(5);
    Do("up");
    // Reaching 100 shows that the pilot took the pedal up again after the script let go.
    DriveTo(100);
    ASSERT_FALSE(IsOver(State()));
    Tap("quit");
    EXPECT_TRUE(IsOver(State()));
}

// A mouse cannot be pressed twice, and a second press that answered as a tap would be lost without a word.
TEST_F(RaceTest, ASecondDownBeforeAnUpIsRefused) {
    StartRace();
    Press("pedal");
    // Execute hands the error back to be looked at.
    EXPECT_TRUE(GetDriver().Execute("down 270 100").Find("error"));
    Do("up");
    EXPECT_EQ(Do("down 270 100").Dump(), "{}");
}

// The pilot leaves the pointer to the script from its down to its up, even where it had not yet found the pedal, and
// even where it came on during the press: else it would take that press for the pedal, and the tap would be lost.
TEST_F(RaceTest, ThePilotLeavesAScriptsPressAloneHoweverItCameOn) {
    for (const bool isPilotOnFirst : {true, false}) {
        SCOPED_TRACE(isPilotOnFirst ? "pilot on, then down" : "down, then pilot on");
        StartRace();
        // Looked up before either command, so that both orders press the same spot.
        const std::string quit = RestingPlace("quit");
        Do(isPilotOnFirst ? "pilot on" : "down " + quit);
        Do(isPilotOnFirst ? "down " + quit : "pilot on");
        RunFrames(5);
        // The refusal proves that the script's press is still held: had the pilot let go of the
        // pointer in those five frames, this down would be accepted.
        EXPECT_TRUE(GetDriver().Execute("down 270 100").Find("error"));
        Do("up");
        RunFrames(2);
        EXPECT_TRUE(IsOver(State()));
        Quit();
    }
}

TEST_F(RaceTest, TheDriverRefusesBadCommandsAndGoesOn) {
    for (const char* command :
         {"", "fly", "frames", "frames -1", "frames 1.5", "down 3", "move a b", "down nan 3", "move 3 inf", "up 1",
          "key enter", "pilot", "pilot on soon", "pilot off 3", "shot", "shot /no/such/folder/a.png"}) {
        EXPECT_TRUE(GetDriver().Execute(command).Find("error")) << command;
    }
    // Leading blanks, tabs and a trailing carriage return only separate words. That this command
    // works after sixteen bad ones shows that none of them stopped the driver.
    EXPECT_EQ(Do(" frames\t1 \r").Dump(), "{}");
}

} // namespace
} // namespace Tervallo::Testing
