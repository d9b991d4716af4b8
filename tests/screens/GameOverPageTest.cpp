/*
 * Plays races to their end and checks the game over page: its scores, the claim of a finished
 * bonus word, and the restart after an advert. A claim sends coins flying to the balance, and the
 * payment and the spending of the word belong together when they land. The tests therefore stop
 * the game, restart it or tap again while the coins fly, and then look for coins that were lost or
 * paid twice.
 */
#include "PagesTest.h"
#include "engine/render/ParticleSystem.h"
#include "screens/gameover/UIGameOverPage.h"
#include "screens/widgets/UICoinsDisplayPanel.h"
#include "screens/widgets/UIFXCoinsCollector.h"

namespace Tervallo::Testing {
namespace {

using namespace ::testing;
using GameOverPageTest = PagesTest;

TEST_F(GameOverPageTest, ShowsTheScoresReportsThemAndOffersNoUnfinishedWord) {
    SaveLetters("EG");
    StartRace();
    // These seven points belong to a race that is quit. The race after it ends with 0, so the 7 on
    // the page is the best score and not the last one.
    for (int gate = 1; gate <= 7; ++gate) {
        Mode().OnScoreTriggered(Game::ScoreTriggerInfo{gate});
    }
    Tap("quit");
    Tap("restart");
    PlayUntilGameOver();
    EXPECT_THAT(Labels(), IsSupersetOf({"0", "7", "100"}));
    EXPECT_FALSE(CanReach("collect"));

    Tap("restart");
    Tap("leaderboard");
    RunFrames(30);
    EXPECT_THAT(Labels(), Contains("7"));
}

TEST_F(GameOverPageTest, AWordIsPaidOnceWhenItsCoinsHaveArrivedHoweverOftenCollectIsTapped) {
    SaveLetters(WORD);
    PlayUntilGameOver();
    // The position is kept because the button goes away after the claim, while the taps have to go
    // on at the same spot.
    const Json collect = State()["buttons"]["collect"];
    for (int frame = 0; frame < 300; ++frame) {
        TapAt(collect);
        // In the frames up to number 40 the balance must still be 0, as the coins are on their
        // way. After that they may land.
        ASSERT_TRUE(frame > 40 || Number("coins") == 0);
    }
    EXPECT_EQ(Number("coins"), WORD_REWARD);
    EXPECT_FALSE(CanReach("collect"));
    // Reported once, with the balance that the word's coins have just raised.
    const std::string analytics = saveFolder.Read("analytics.jsonl");
    const std::string report = fmt::format(R"("event":"event_collect_bonus_word","level":1,)"
                                           R"("record":{{"collect_bonus_word":"{}","player_coins":{}}})",
                                           WORD, WORD_REWARD);
    EXPECT_THAT(analytics, HasSubstr(report));
    // The first and the last find are the same place, so the event is in the log once.
    EXPECT_EQ(analytics.find("event_collect_bonus_word"), analytics.rfind("event_collect_bonus_word"));
}

TEST_F(GameOverPageTest, AClaimedWordsCoinsAreOnTheDiskInTheSameWriteThatSpendsTheWord) {
    SaveLetters(WORD);
    PlayUntilGameOver();
    Tap("collect");
    RunUntil([](const Json& state) { return state["coins"].AsInt() > 0; });
    // As if the game had been killed at the claim: neither the coins nor the word may be lost on their own.
    ASSERT_NO_FATAL_FAILURE(QuitAsIfKilledNow());
    PlayUntilGameOver();
    EXPECT_EQ(Number("coins"), WORD_REWARD);
    // The collector has moved on to the next word, so the claimed one cannot be paid again.
    EXPECT_EQ(Mode().GetWordCollectorInfo()->Word, "YOLK");
    EXPECT_FALSE(CanReach("collect"));
}

TEST_F(GameOverPageTest, TheCoinsFlyToTheBalanceOnAScreenOfAnyShape) {
    // Screens of 9:16, 9:20 and 3:4. The balance sits elsewhere on each, and the quit at the end
    // of a round lets the next start take the new size.
    for (const Vec2i& size : {Vec2i{540, 960}, Vec2i{1080, 2400}, Vec2i{768, 1024}}) {
        options.runtime.screenSize = size;
        SaveLetters(WORD);
        PlayUntilGameOver();
        const Node& page = Find<Game::UI::UIGameOverPage>().GetNode();
        const Node& balance = page.GetDownwards<Game::UI::UICoinsDisplayPanel>().at(0)->GetNode();
        const auto coins = Find<Game::UI::UIFXCoinsCollector>().GetNode().GetDownwards<ParticleSystem>().at(0);

        const Node* coin = balance.FindChild("Coin");
        ASSERT_TRUE(coin);
        Tap("collect");
        ASSERT_TRUE(coins->IsAlive());
        Vec3 lastSeen;
        // Follows the foremost particle until none is left, so the last position seen is where the
        // final coin vanished. It has to be at the balance's coin icon.
        for (; !coins->Particles().empty(); RunFrames(1)) {
            lastSeen = coins->Particles().front().position;
        }
        EXPECT_LT(glm::distance(lastSeen, coin->Position()), 0.2F);
        Quit();
    }
}

TEST_F(GameOverPageTest, CoinsStillFlyingAtTheRestartArePaidOnceAsTheyLand) {
    SaveLetters(WORD);
    PlayUntilGameOver();
    // Taken before the restart, to follow these very coins across it.
    const auto coins = Find<Game::UI::UIFXCoinsCollector>().GetNode().GetDownwards<ParticleSystem>().at(0);
    Tap("collect");
    TapAt(State()["buttons"]["restart"]);
    RunUntil([](const Json& state) { return state["scheme"].AsInt() != 0; });

    ASSERT_TRUE(coins->IsAlive()) << "the course was reloaded with the coins still in the air";
    for (; coins->IsAlive(); RunFrames(1)) {
        // The balance must not rise before the last coin is down.
        ASSERT_EQ(Mode().GetCurrencyCoinsAmount(), 0);
    }
    RunFrames(1);
    EXPECT_EQ(Mode().GetCurrencyCoinsAmount(), WORD_REWARD);
    EXPECT_EQ(Mode().GetWordCollectorInfo()->Word, "YOLK");
    // Long enough for a second payment to show, if the restarted page made one.
    RunFrames(300);
    EXPECT_EQ(Number("coins"), WORD_REWARD);
}

TEST_F(GameOverPageTest, QuittingWhileTheCoinsFlyLeavesTheWordToBeClaimed) {
    SaveLetters(WORD);
    PlayUntilGameOver();
    Tap("collect");
    // Stops before the coins land, so neither half of the claim is kept: no coins next time, and
    // the word can be collected again.
    Quit();

    PlayUntilGameOver();
    EXPECT_EQ(Number("coins"), 0);
    EXPECT_TRUE(CanReach("collect"));
}

TEST_F(GameOverPageTest, EveryReportOfAnAdvertRestartsAndOneThatComesInTheNextRaceChangesNothing) {
    PlayUntilGameOver();
    auto& page = Find<Game::UI::UIGameOverPage>();
    page.InterstitialCallback(false);
    // The second report comes while the page is still hiding from the first, and both have to lead
    // to a single restart.
    RunFrames(25);
    page.InterstitialCallback(true);
    EXPECT_EQ(Number("scheme"), 2) << "the page was still hiding";
    RunFrames(10);
    TapAt(State()["buttons"]["play"]);
    RunFrames(60);
    ASSERT_EQ(State()["race"].AsText(), "Running");

    // A late report in a running race: it must neither restart the course nor bring a page back.
    page.InterstitialCallback(true);
    RunFrames(60);
    EXPECT_EQ(Number("scheme"), 2);
    EXPECT_EQ(State()["race"].AsText(), "Running");
    EXPECT_THAT(Pages(), ElementsAre("Race"));
}

} // namespace
} // namespace Tervallo::Testing
