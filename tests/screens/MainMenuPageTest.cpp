/*
 * Runs the whole game and checks what its main menu shows, plays and lets a player reach. The
 * helpers that read pages, labels and controls ask the running game, while saved letters and the
 * seed must be in place before it starts, so a test that needs several launches ends each with
 * Quit. Several expectations depend on frame counts, because the menu and its popup keep their
 * page listed while they slide.
 */
#include "PagesTest.h"
#include "engine/render/ClipPlayer.h"
#include "screens/widgets/UIFXShiny.h"

namespace Tervallo::Testing {
namespace {

using namespace ::testing;
using MainMenuPageTest = PagesTest;

TEST_F(MainMenuPageTest, OpensWithItsTitleAndThenItsSideButtons) {
    // At this point the side buttons are still out of reach. WaitForPage then adds 70 frames after
    // the page stands alone, which covers their entrance.
    RunFrames(25);
    EXPECT_FALSE(CanReach("store"));

    WaitForPage("MainMenu");
    EXPECT_THAT(Labels(), IsSupersetOf({"TERVALLO", "RUN", "BEST SCORE : 0", "0"}));
    for (const char* control : {"play", "settings", "store", "leaderboard"}) {
        EXPECT_TRUE(CanReach(control)) << control;
    }
    EXPECT_FALSE(CanReach("developer"));
    EXPECT_FALSE(CanReach("hide-ui"));
}

TEST_F(MainMenuPageTest, TheRaceStartsOnlyOnceTheMenuHasLeftAndNothingCanBeTappedMeanwhile) {
    WaitForPage("MainMenu");
    Press("play");
    RunFrames(20);
    EXPECT_THAT(Pages(), ElementsAre("MainMenu"));
    EXPECT_THAT(State()["buttons"].AsObject(), IsEmpty());
    EXPECT_EQ(State()["race"].AsText(), "ReadyToPlay");

    // The two waits bracket the menu's exit: after 20 frames it is still the only page, and after
    // 28 the race has replaced it and runs.
    RunFrames(8);
    EXPECT_THAT(Pages(), ElementsAre("Race"));
    EXPECT_EQ(State()["race"].AsText(), "Running");
}

TEST_F(MainMenuPageTest, TheWordBannerTellsHowManyLettersAreMissing) {
    const std::vector<std::pair<std::string, std::vector<std::string>>> cases{
        {"", {"COLLECT ALL LETTERS", "EGG", "0/3"}},
        {"EG", {"ONE LETTER LEFT FOR 100 BONUS COINS.", "EGG", "2/3"}},
        {"EGG", {"COMPLETED !", "EGG"}},
    };
    for (const auto& [letters, texts] : cases) {
        // The letters are read from the preferences at launch, so each case writes them first and
        // quits at its end to let the next case load its own.
        SaveLetters(letters);
        WaitForPage("MainMenu");
        // What the word pays stands on its own only on the game-over page.
        EXPECT_THAT(Labels(), AllOf(IsSupersetOf(texts), Not(Contains("3/3")), Not(Contains("100"))));
        Quit();
    }
}

TEST_F(MainMenuPageTest, TheBalanceFollowsEveryChangeAndStopsCountingAtAMillion) {
    WaitForPage("MainMenu");
    Mode().SetCurrencyCoinsAmount(999'999);
    EXPECT_THAT(Labels(), Contains("999999"));
    Mode().AddCurrencyCoinsAmount(1);
    EXPECT_THAT(Labels(), Contains("+1M"));
}

TEST_F(MainMenuPageTest, AButtonShinesAfterTwoSecondsAndThenAfterPausesThatTheGamesSeedDraws) {
    std::vector<int> pauses;
    for (const std::uint64_t seed : {1, 2}) {
        options.runtime.seed = seed;
        const auto& player = Find<Game::UI::UIFXShiny>().GetNode().Require<ClipPlayer>();
        std::vector<int> starts;
        // At 60 frames a second this watches 20 seconds, enough for the first shine near frame
        // 150, a pause of up to 9.1 seconds and the second shine.
        for (int frame = 0; frame < 20 * 60; ++frame) {
            const bool wasPlaying = player.IsPlaying();
            RunFrames(1);
            if (!wasPlaying && player.IsPlaying()) {
                starts.push_back(frame);
            }
        }
        ASSERT_GE(starts.size(), 2U);
        // The clock of a side button starts when the button slides in.
        EXPECT_NEAR(starts[0], 150, 3);
        // Starts are measured from shine to shine, so the clip's own length is taken off. Starts
        // at 150 and 600 are 7.5 seconds apart, and a clip of one second would leave a pause of
        // 6.5.
        const float pause = static_cast<float>(starts[1] - starts[0]) / 60 - player.DefaultClipLength();
        EXPECT_THAT(pause, AllOf(Ge(6), Le(9.1F)));
        pauses.push_back(starts[1] - starts[0]);
        Quit();
    }
    EXPECT_NE(pauses[0], pauses[1]) << "every launch would shine to the same beat";
}

TEST_F(MainMenuPageTest, TheSoundSwitchIsHeardOnlyWhenSwitchedOnAndIsRemembered) {
    Tap("settings");
    State();
    Tap("sound");
    EXPECT_THAT(Texts("sounds"), IsEmpty());
    Quit();

    Tap("settings");
    RunFrames(30);
    EXPECT_THAT(Labels(), AllOf(Contains("OFF"), Not(Contains("ON"))));
    Tap("sound");
    EXPECT_THAT(Texts("sounds"), SizeIs(1));
    EXPECT_THAT(Labels(), AllOf(Contains("ON"), Not(Contains("OFF"))));
}

// A leaving popup would otherwise run the callback that the menu has left for its own close.
TEST_F(MainMenuPageTest, TheSettingsKeepTouchesFromTheMenuUntilTheyHaveLeft) {
    WaitForPage("MainMenu");
    const Json play = State()["buttons"]["play"];
    Tap("settings");
    Tap("close");
    while (Pages().size() > 1) {
        EXPECT_THAT(State()["buttons"].AsObject(), IsEmpty());
        TapAt(play);
    }
    // A race set off by one of those taps would show within this time, since the menu needs fewer
    // than 28 frames to leave.
    RunFrames(60);
    EXPECT_THAT(Pages(), ElementsAre("MainMenu"));
    EXPECT_TRUE(CanReach("play"));
}

} // namespace
} // namespace Tervallo::Testing
