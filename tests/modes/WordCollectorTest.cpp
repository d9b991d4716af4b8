/*
 * Takes a WordCollectorSystem through collecting letters, claiming words and restarting, and
 * checks the events it sends and what it stores. Launch quits what ran before and builds the core
 * systems and a collector with the given word list, so a second call in a test stands for a new
 * run on the same save folder. CollectNext takes the letter on offer, Progress puts the state into
 * one string, and OnDisk parses the preferences file.
 */
#include "core/save/CoreSave.h"
#include "engine/storage/Preferences.h"
#include "modes/GameModeWorld1Endless.h"
#include "modes/WordCollectorSystem.h"
#include "support/EventRecorder.h"
#include "support/SceneTest.h"

#include <fstream>

namespace Tervallo::Testing {
namespace {

using Game::WordCollectorSystem;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The tests plant and read stored progress under these keys, so they must match the collector's
// own letter for letter.
constexpr const char* INDEX_KEY = "GameMode_World1Endless_WordCollector_Active_Word_Index";
constexpr const char* LETTERS_KEY = "GameMode_World1Endless_WordCollector_Collected_Chararacters";
constexpr const char* TOTAL_KEY = "GameMode_World1Endless_WordCollector_Collected_Words_Total";

class WordCollectorTest : public SceneTest {
protected:
    /// After the core systems, and before the collector, comes the node `before`.
    void Launch(std::string_view list = R"([{"word": "EGG", "rewardedCoins": 70}, {"word": "ÖL"}])",
                std::string_view before = {}) {
        Quit();
        GetRuntime().Load("scenes/core-systems");
        if (!before.empty()) {
            Spawn(before);
        }
        Node& node = Spawn(fmt::format(R"({{"WordCollectorSystem": {{"wordToCollectList": {}}}}})", list));
        words = &node.Require<WordCollectorSystem>();
        words->Initialize(GameMode::Endless::GameModeWorld1Endless());
    }

    /// False when no letter is on offer.
    bool CollectNext() {
        char32_t letter = 0;
        const bool isOffered = words->GetCharToCollect(letter);
        // Sent even when nothing is on offer; the collector has to bear that too.
        words->OnWordCharacterCollected({letter});
        return isOffered;
    }
    [[nodiscard]] std::string Progress() const {
        const Game::WordCollectorInfo info = words->GetWordCollectorInfo();
        return fmt::format("{}|{} {}", info.CollectedCharacters, info.RemainingCharacters, info.RewardedCoins);
    }
    [[nodiscard]] Json OnDisk() const { return Json::Parse(saveFolder.Read("preferences.json")); }

    WordCollectorSystem* words = nullptr;
};

TEST_F(WordCollectorTest, LettersComeInOrderUntilTheWordIsClaimedAndTheListRepeats) {
    Launch();
    EventRecorder events;
    // The word wants an E first, so an X is not taken and sends no event.
    words->OnWordCharacterCollected({U'X'});
    EXPECT_THAT(events.Take(), IsEmpty());

    CollectNext();
    events.Take();
    CollectNext();
    EXPECT_THAT(events.Take(), ElementsAre("WordCharacterCollect", "WordCharacterPickup"));
    EXPECT_EQ(Progress(), "EG|G 70");
    CollectNext();
    EXPECT_THAT(events.Take(), ElementsAre("WordCharacterCollect", "WordComplete"));
    EXPECT_FALSE(CollectNext());

    words->SelectNewWord();
    CollectNext();
    // ÖL names no reward in the list and gets 200. It has just its first letter by now, yet
    // selecting a new word moves on, counts it in the total and wraps from the last entry to the
    // first.
    EXPECT_EQ(Progress(), "Ö|L 200");
    words->SelectNewWord();
    EXPECT_EQ(Progress(), "|EGG 70");
    EXPECT_EQ(words->CollectedWordsTotal(), 2);
}

/// What the disk holds when the scene tells it of a pause.
class DiskAtPause final : public Component {
public:
    static inline std::string s_text;

private:
    void OnPause(bool in_isPaused) override {
        if (in_isPaused) {
            s_text = Service<Preferences>().Folder() + "/preferences.json";
            std::ifstream file(s_text);
            // The stream is already open, so the path it was opened with can give way to the
            // contents.
            s_text.assign(std::istreambuf_iterator<char>(file), {});
        }
    }
};

TEST_F(WordCollectorTest, APauseWritesTheLettersAndTheCoinsInOneStep) {
    // Registered first, since the JSON handed to Launch names the type.
    types.Add<DiskAtPause>();
    // Between the save store and the word collector, where a kill would strike between two writes.
    Launch(R"([{"word": "EGG"}])", R"({"DiskAtPause": {}})");
    Core::CoreSave::Instance()->SaveInt("coins", 70);
    CollectNext();
    GetRuntime().GetScene().SetPaused(true);
    // The text seen between the two systems equals the final file, so neither coins nor letters
    // were added after it.
    EXPECT_EQ(DiskAtPause::s_text, saveFolder.Read("preferences.json"));
    EXPECT_EQ(OnDisk()[LETTERS_KEY].AsText(), "E");
    EXPECT_TRUE(OnDisk().Find("coins"));
}

TEST_F(WordCollectorTest, LettersReachTheDiskAtAPauseAndAtTheQuit) {
    Launch();
    CollectNext();
    GetRuntime().GetScene().SetPaused(true);
    EXPECT_EQ(OnDisk()[LETTERS_KEY].AsText(), "E");

    CollectNext();
    // The second letter has seen no pause, so the quit inside Launch must write it.
    Launch();
    EXPECT_EQ(Progress(), "EG|G 70");
}

TEST_F(WordCollectorTest, AClaimReachesTheDiskTogetherWithItsCoins) {
    Launch();
    Core::CoreSave::Instance()->SaveInt("coins", 70);
    words->SelectNewWord();

    // Neither a pause nor a quit has happened, so the claim itself must have written the file,
    // coins included.
    EXPECT_EQ(OnDisk()[INDEX_KEY].AsInt(), 1);
    EXPECT_EQ(OnDisk()[TOTAL_KEY].AsInt(), 1);
    EXPECT_TRUE(OnDisk().Find("coins"));
}

TEST_F(WordCollectorTest, AStoredWordThatIsNoLongerListedGivesWayToTheFirst) {
    // The list has the indexes 0 and 1, so 2 lies just past its end and -1 before its start. The
    // letters BO go with the lost word, while the total of 5 stays.
    for (const int index : {2, -1}) {
        Quit();
        saveFolder.Write("preferences.json",
                         Json(Json::Object{{INDEX_KEY, index}, {LETTERS_KEY, "BO"}, {TOTAL_KEY, 5}}).Dump());
        Launch();
        EXPECT_EQ(Progress(), "|EGG 70");
        EXPECT_EQ(words->CollectedWordsTotal(), 5);
        EXPECT_EQ(Service<Preferences>().GetInt(INDEX_KEY), index) << "reading writes nothing back";
    }
}

TEST_F(WordCollectorTest, ReadingTheProgressOfAFreshInstallationWritesNothing) {
    Launch();
    for (const char* key : {INDEX_KEY, LETTERS_KEY, TOTAL_KEY}) {
        EXPECT_FALSE(Service<Preferences>().HasKey(key)) << key;
    }
}

TEST_F(WordCollectorTest, AnEmptyListOffersAndPaysNothing) {
    Launch();
    // Leaves an E in the save, which must not show once the list is empty.
    CollectNext();
    Launch("[]");
    EXPECT_FALSE(CollectNext());
    EXPECT_EQ(Progress(), "| 0");
    words->SelectNewWord();
    EXPECT_FALSE(words->GetActiveWord());
}

} // namespace
} // namespace Tervallo::Testing
