#include "PagesTest.h"
#include "core/ui/UISystem.h"
#include "screens/common/WordMarkup.h"
#include "screens/race/UIGameRunPage.h"

namespace Tervallo::Testing {
namespace {

using namespace ::testing;

class RacePageTest : public PagesTest {
protected:
    double Speed() { return State()["car"]["vx"].AsNumber(); }
};

TEST_F(RacePageTest, AnyTouchBelowTheTopBarDrivesEvenOneThatSlidesIn) {
    StartRace();
    Do("down 400 30");
    RunFrames(40);
    EXPECT_NEAR(Speed(), 0, 0.1);

    Do("move 5 950");
    RunFrames(40);
    const double driven = Speed();
    EXPECT_GT(driven, 5);

    Do("up");
    RunFrames(30);
    EXPECT_LT(Speed(), driven);
}

TEST_F(RacePageTest, ShowsTheScoreAndStartsTheNextRaceFromZero) {
    StartRace();
    RunFrames(60);
    Mode().OnScoreTriggered(Game::ScoreTriggerInfo{1});
    EXPECT_THAT(Labels(), IsSupersetOf({"1", "BEST 0"}));

    Tap("quit");
    Tap("restart");
    StartRace();
    RunFrames(60);
    EXPECT_THAT(Labels(), IsSupersetOf({"0", "BEST 1"}));
}

TEST_F(RacePageTest, ACollectedLetterSendsTheWordAcrossTheScreen) {
    StartRace();
    EXPECT_THAT(Labels(), Not(Contains(WORD)));
    Mode().OnWordCharacterCollected({U'E'});
    RunFrames(50);
    EXPECT_THAT(Labels(), Contains(WORD));
    RunFrames(60);
    EXPECT_THAT(Labels(), Not(Contains(WORD)));
}

TEST_F(RacePageTest, EveryShowSubscribesAnewAndTheHideEndsEverySubscription) {
    StartRace();
    auto& page = Find<Game::UI::UIGameRunPage>();
    page.PlayShowAnimation();
    EXPECT_THAT(log.TakeWarnings(), ElementsAre(HasSubstr("already registered for event OnUpdateUIScore"),
                                                HasSubstr("already registered for event WordCharacterCollect")));

    Core::UI::UISystem::HidePage<Game::UI::UIGameRunPage>();
    Core::UI::UISystem::ShowPage<Game::UI::UIGameRunPage>();
    EXPECT_THAT(log.TakeWarnings(), IsEmpty());
    RunFrames(60);
    Mode().OnScoreTriggered(Game::ScoreTriggerInfo{1});
    EXPECT_THAT(Labels(), Contains("1"));
}

TEST(WordMarkupTest, LightsTheCollectedLetters) {
    Game::WordCollectorInfo word{"BO", "NUS", "BONUS", {1, 0.5F, 0, 0.5F}, BLACK, 0};
    EXPECT_EQ(Game::UI::WordMarkup(word), "<color=#FF8000>BO</color><color=#000000>NUS</color>");
    word.RemainingCharacters.clear();
    EXPECT_EQ(Game::UI::WordMarkup(word), "<color=#FF8000>BONUS</color>");
}

} // namespace
} // namespace Tervallo::Testing
