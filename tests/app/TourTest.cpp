// One visit to every screen, in the order in which a new player meets them, by taps alone.
#include "game/GameSystem.h"
#include "game/skins/GameCarsDatabase.h"
#include "game/skins/ParcelSkinsDatabase.h"
#include "support/DriverTest.h"
#include "support/Existing.h"
#include "vehicle/GameCarController.h"

namespace Tervallo::Testing {
namespace {

using Game::GameSystem;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

// Neither is of the first model, so the race has to spawn other templates for them.
constexpr std::size_t NEW_CAR = 3;
constexpr std::size_t NEW_EGG = 2;

// The helpers are steps of one tour: each expects the screen on which the step before it ended, so
// their order in the test matters.
class TourTest : public DriverTest {
protected:
    // Sound is switched off and on again, so the tour goes on with sound, and the check for audio
    // after the restart relies on that.
    void VisitSettings() {
        Tap("settings");
        Tap("sound");
        EXPECT_TRUE(GameSystem::IsAudioOff());
        State();
        ReadCard("privacy", "PRIVACY", saveFolder.Path());
        EXPECT_THAT(Texts("sounds"), IsEmpty());

        Tap("sound");
        EXPECT_THAT(Texts("sounds"), Not(IsEmpty()));
        ReadCard("contact", "CONTACT US", "sends no messages");
        Tap("close");
        WaitFor("play");
    }

    void ReadCard(std::string_view button, const std::string& title, const std::string& text) {
        Tap(button);
        RunFrames(30);
        const std::vector<std::string> labels = Texts("labels");
        // The title must be a whole label, while the text need only occur somewhere within one.
        EXPECT_THAT(labels, Contains(title));
        EXPECT_THAT(labels, Contains(HasSubstr(text)));
        Tap("close");
    }

    /// A letter that is missed does not come again in that race, so this can take several.
    void RaceUntilTheWordIsComplete() {
        // Each race ends when the word is complete, when the race is over or beyond a distance of
        // 5000. Only a race that is still going needs to be quit. When the word is complete the
        // method returns without tapping restart, because ClaimTheWord needs the collect button of
        // that screen.
        for (int race = 0; race < 20; ++race) {
            StartRace();
            Do("pilot on");
            const Json end = RunUntil(
                [](const Json& state) {
                    return IsWordComplete() || IsOver(state) || state["distance"].AsNumber() > 5000;
                },
                900);
            Do("pilot off");
            if (!IsOver(end)) {
                Tap("quit");
            }
            if (IsWordComplete()) {
                return;
            }
            Tap("restart");
        }
        // FAIL only leaves this method, so the caller wraps the call in ASSERT_NO_FATAL_FAILURE to
        // stop the tour as well.
        FAIL() << "the letters never added up to the word";
    }

    void ClaimTheWord() {
        WaitFor("collect");
        // Taken before the tap, since collecting replaces the word and its reward is needed for
        // the comparison below.
        const Game::WordCollectorInfo word = Word();
        const int coins = Coins();
        Tap("collect");
        // This stops at the first change of the coins, so the whole reward has to arrive in one
        // step for the next check to hold.
        RunUntil([&](const Json&) { return Coins() != coins; });
        EXPECT_EQ(Coins(), coins + word.RewardedCoins);
        EXPECT_NE(Word().Word, word.Word);
        Tap("restart");
    }

    // Takes the last entry of the database as the dearest. Its button is missing from the state
    // until the grid has been dragged up, and the closing scroll brings the first items back for
    // the purchases that follow.
    void FindTheDearestCarTooDear() {
        const std::string dearest = Item(GameSystem::ActiveCarsDatabase().Skins().size() - 1);
        EXPECT_FALSE(State()["buttons"].Find(dearest));
        Scroll(-1);
        EXPECT_THAT(Texts("pages"), ElementsAre("SkinsStore")) << "a drag is no tap";
        Tap(dearest);
        RunFrames(30);
        EXPECT_THAT(Texts("labels"), Contains("NOT ENOUGH COINS"));
        EXPECT_FALSE(State()["buttons"].Find("buy"));
        CloseDetail();
        Scroll(1);
    }

    void WatchVideo() {
        const int coins = Coins();
        Tap("video");
        Tap("collect");
        // The video button has to return before the coins are read, and a second call can then tap
        // it again.
        WaitFor("video");
        EXPECT_EQ(Coins(), coins + GameSystem::CoinsAmountForRewardedVideoAds());
    }

    void Buy(std::size_t item, int price) {
        // At least one video is watched, even if the coins would do already. With no coins, a
        // price of 250 and 100 coins a video, the loop runs three times and leaves 50 after the
        // purchase. HasFailure ends it when a reward does not arrive, as the coins might then
        // never reach the price.
        do {
            WatchVideo();
        } while (Coins() < price && !HasFailure());
        const int coins = Coins();
        Tap(Item(item));
        Tap("buy");
        EXPECT_EQ(Coins(), coins - price);
        CloseDetail();
    }

    static void ExpectNewSkinsOnTheRoad() {
        // Comparing addresses shows that the selection is the very entry of the database, not one
        // with equal values.
        EXPECT_EQ(&GameSystem::SelectedCarSkin(), &Car(NEW_CAR));
        EXPECT_EQ(&GameSystem::SelectedParcelSkin(), &Egg(NEW_EGG));
        EXPECT_EQ(Existing(Scene::Current().Find<Game::Car::GameCarController>()).CarModel(), Car(NEW_CAR).CarModel);
        EXPECT_EQ(Existing(Scene::Current().Find<Game::Parcel::GameParcel>()).ParcelModel(), Egg(NEW_EGG).ParcelModel);
    }

    void WaitFor(std::string_view control) {
        RunUntil([&](const Json& state) { return state["buttons"].Find(control); });
    }

    void CloseDetail() {
        Tap("close");
        // With one page left the detail is gone and the store can be tapped again.
        RunUntil([](const Json& state) { return state["pages"].AsArray().size() == 1; });
    }

    /// Drags the store's grid down (1) or up (-1) to its end.
    void Scroll(int direction) {
        Do("down 270 740");
        // Ten steps of 21 move the pointer by 210, from 740 to 950 for 1 and to 530 for -1. A
        // frame runs before each step, so the drag is spread over several frames instead of being
        // one leap.
        for (int step = 1; step <= 10; ++step) {
            RunFrames(1);
            Do(fmt::format("move 270 {}", 740 + direction * step * 21));
        }
        RunFrames(1);
        Do("up");
        RunFrames(90);
    }

    static std::string Item(std::size_t index) { return fmt::format("item-{}", index); }
    static const Game::Skins::CarSkinData& Car(std::size_t index) {
        return GameSystem::ActiveCarsDatabase().Skins().at(index);
    }
    static const Game::Skins::ParcelSkinData& Egg(std::size_t index) {
        return GameSystem::ActiveParcelSkinsDatabase().Skins().at(index);
    }
    static int Coins() { return GameSystem::ActiveGameMode().GetCurrencyCoinsAmount(); }
    // Throws if the game mode has no word information, so it suits only moments at which a word
    // exists.
    static Game::WordCollectorInfo Word() { return GameSystem::ActiveGameMode().GetWordCollectorInfo().value(); }
    static bool IsWordComplete() { return Word().RemainingCharacters.empty(); }
    static bool IsOver(const Json& state) { return state["race"].AsText() == "GameOver"; }
};

TEST_F(TourTest, EveryScreenWorksAndWhatWasBoughtOutlastsARestart) {
    VisitSettings();
    ReadCard("leaderboard", "LEADERBOARD", "No score yet");
    ASSERT_NO_FATAL_FAILURE(RaceUntilTheWordIsComplete());
    ClaimTheWord();

    Tap("store");
    WaitFor("tab-cars");
    RunFrames(60);
    FindTheDearestCarTooDear();
    Buy(NEW_CAR, Car(NEW_CAR).Price);
    Tap("tab-eggs");
    Buy(NEW_EGG, Egg(NEW_EGG).Price);
    Buy(1, Egg(1).Price);
    EXPECT_EQ(&GameSystem::SelectedParcelSkin(), &Egg(1));
    // Egg 1 was bought last and is selected now. Tapping the egg that is already owned selects it
    // again, so the checks on the road tell the chosen skin from the latest purchase.
    Tap(Item(NEW_EGG));
    Tap("close");

    StartRace();
    ExpectNewSkinsOnTheRoad();
    const int coins = Coins();
    Do("pilot on");
    // Waits for both a score and a new coin, so that the values compared after the restart include
    // something earned in this race.
    RunUntil([&](const Json& state) { return state["score"].AsInt() > 0 && Coins() > coins; }, 120);
    Do("pilot off");
    Tap("quit");
    WaitFor("restart");
    const Json before = State();
    const std::string word = Word().Word;

    Quit();
    const Json after = State();
    for (const char* kept : {"coins", "best", "games"}) {
        EXPECT_EQ(after[kept].AsInt(), before[kept].AsInt()) << kept;
    }
    ExpectNewSkinsOnTheRoad();
    EXPECT_TRUE(Car(NEW_CAR).IsUnlocked());
    EXPECT_TRUE(Egg(1).IsUnlocked());
    // Car 1 was never bought; it shows that the restart does not simply unlock everything.
    EXPECT_FALSE(Car(1).IsUnlocked());
    EXPECT_EQ(Word().Word, word);
    EXPECT_FALSE(GameSystem::IsAudioOff());
    ReadCard("leaderboard", "LEADERBOARD", std::to_string(before["best"].AsInt()));
}

} // namespace
} // namespace Tervallo::Testing
