/*
 * Works the developer page through its buttons and its text field, and checks the effect on the
 * menu, in preferences.json and after the next start. Deleting the save ends the game, so those
 * tests read the file between two runs.
 */
#include "PagesTest.h"
#include "screens/developer/UIDeveloperPage.h"

namespace Tervallo::Testing {
namespace {

using namespace ::testing;

class DeveloperPageTest : public PagesTest {
protected:
    DeveloperPageTest() { options.isDeveloper = true; }

    void SetBestScore(std::string_view text) {
        Tap("best-score-field");
        // The field may still hold the previous score. Eleven backspaces clear as many characters,
        // so the new text does not join the old.
        for (int letter = 0; letter < 11; ++letter) {
            Do("key backspace");
        }
        Do(fmt::format("text {}", text));
        Tap("set-best-score");
    }

    /// With coins to delete. The game quits.
    void DeleteTheSave() {
        Tap("developer");
        Tap("add-coins");
        Press("delete-save");
        Do("up");
        RunFrames(1);
        EXPECT_FALSE(GetDriver().IsRunning());
        Quit();
    }
};

TEST_F(DeveloperPageTest, ItsChangesShowOnTheMenuThatItReturnsTo) {
    Tap("developer");
    Tap("add-coins");
    Tap("show-fps");
    SetBestScore("42");
    SetBestScore("+17");
    // Not a number, so it is refused with an error, and the 17 set before it stays the best score
    // on the menu.
    SetBestScore("many");
    EXPECT_THAT(log.TakeErrors(), ElementsAre("Not a number"));

    Tap("close");
    WaitForPage("MainMenu");
    EXPECT_THAT(Labels(), IsSupersetOf({"BEST SCORE : 17", "999999", "60"}));
}

TEST_F(DeveloperPageTest, DeletingTheSaveQuitsAndLeavesOnlyTheBonusWord) {
    SaveLetters("EG");
    DeleteTheSave();

    const Json onDisk = Json::Parse(saveFolder.Read("preferences.json"));
    std::vector<std::string> keys;
    for (const Json::Member& member : onDisk.AsObject()) {
        keys.push_back(member.key);
    }
    // The bonus word is written again at the quit, after the deletion. The coins added before it
    // must not be among the keys.
    EXPECT_THAT(keys, UnorderedElementsAre("GameMode_World1Endless_WordCollector_Active_Word_Index",
                                           "GameMode_World1Endless_WordCollector_Collected_Chararacters",
                                           "GameMode_World1Endless_WordCollector_Collected_Words_Total"));
    WaitForPage("MainMenu");
    EXPECT_EQ(Number("coins"), 0);
    EXPECT_THAT(Labels(), Contains("2/3"));
}

TEST_F(DeveloperPageTest, DeletingTheSaveDuringADataDeletionRequestLeavesNoProgressAndTheRequestStands) {
    // An older save's request in the very file that the deletion empties; the warning at the next
    // start shows that it still stands.
    saveFolder.Write("preferences.json", R"({"Publisher_Data_Deletion_Requested": 1})");
    DeleteTheSave();
    EXPECT_EQ(saveFolder.Read("preferences.json"), "{}\n");

    WaitForPage("MainMenu");
    EXPECT_THAT(log.TakeWarnings(), Contains(HasSubstr("data deletion is requested")));
    PlayUntilGameOver();
    // The race and this quit would save progress if the request had been lost.
    Quit();
    EXPECT_EQ(saveFolder.Read("preferences.json"), "{}\n");
}

TEST_F(DeveloperPageTest, OnlyWorldOneHasABestScoreToSet) {
    Tap("developer");
    Tap("best-score-field");
    Do("text 5");
    RunFrames(1);
    // Loading the other world logs errors of its own. They are taken before the page is asked, so
    // that the last check sees its refusal alone.
    RunLoggingErrors([] { Game::GameSystem::LoadGameMode(GameMode::EnumGameMode::World2Endless); });
    log.TakeErrors();

    // The field holds a valid 5, so the error can come only from the world.
    Find<Game::UI::UIDeveloperPage>().SetBestScore();
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("world one")));
}

} // namespace
} // namespace Tervallo::Testing
