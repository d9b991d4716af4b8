// The whole game under players, machines and saves that nobody planned for.
#include "game/GameSystem.h"
#include "game/skins/GameCarsDatabase.h"
#include "game/skins/ParcelSkinsDatabase.h"
#include "playtest/RandomPlayer.h"
#include "support/DriverTest.h"
#include "support/FaultyCalls.h"

#include <filesystem>

namespace Tervallo::Testing {
namespace {

using Game::GameSystem;
using Playtest::ForgedSave;
using Playtest::RandomPlayer;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

class RoughTreatmentTest : public DriverTest {
protected:
    // The seconds are the length of one frame, not of the whole run: RunFramesOf(8, 1) is a single
    // frame that took eight seconds.
    void RunFramesOf(float seconds, int count) {
        for (int frame = 0; frame < count; ++frame) {
            GetDriver().RunFrame(seconds);
        }
    }
    double Distance() { return State()["distance"].AsNumber(); }

    // The databases' save keys end in this identifier, so a forged save has to use the one from
    // the content.
    static std::string GuidOf(std::string_view database) {
        return Json::Parse(Files::Read(fmt::format("{}/{}", BuildInfo::CONTENT_FOLDER, database)).value())["guid"]
            .AsText();
    }
};

class RandomPlayerTest : public DriverTest, public ::testing::WithParamInterface<int> {};

TEST_P(RandomPlayerTest, BreaksNoRuleAndAlwaysFindsARaceAgain) {
    // The seed comes first because the save is made from these options, and the save has to be on
    // disk before GetDriver starts the game.
    options.runtime.seed = static_cast<std::uint64_t>(GetParam());
    RandomPlayer::SaveFor(options.runtime).WriteTo(saveFolder.Path());
    RandomPlayer player(GetDriver(), options.runtime.seed);
    player.Play(8000);
    // More than one race means that the player found the way out of a finished race and into
    // another.
    EXPECT_GT(player.GetTally().races, 1);
}

// The end of the range is left out: the seeds are 0 to 3.
INSTANTIATE_TEST_SUITE_P(Seeds, RandomPlayerTest, ::testing::Range(0, 4));

TEST_F(RoughTreatmentTest, ARaceGoesOnWhereItWasAfterAStallAndAtThirtyFramesASecond) {
    StartRace();
    Do("pilot on");
    for (int stall = 0; stall < 10; ++stall) {
        RunFramesOf(1.0F / 30, 120);
        const double before = Distance();
        RunFramesOf(8, 1);
        // Ten rounds of 120 frames at a thirtieth make 40 seconds, so the 400 asked for below is
        // about 10 a second. A stall played out in full would add some 80; at most 4 is allowed.
        EXPECT_NEAR(Distance(), before, 4);
    }
    EXPECT_EQ(State()["race"].AsText(), "Running");
    EXPECT_GT(Distance(), 400);
}

TEST_F(RoughTreatmentTest, EveryPageIsAsItWasAfterTheWindowHasBeenToExtremes) {
    // The order is a path through the pages: each control must be on the page that the one before
    // it leads to.
    for (const char* control : {"settings", "close", "store", "close", "play", "quit", "restart"}) {
        Tap(control);
        RunFrames(240);
        const std::string before = State()["buttons"].Dump();
        // The last size is the original one, so the buttons are compared at the size at which they
        // were first read.
        for (const Vec2i& size : {Vec2i(1, 1), Vec2i(4000, 1), Vec2i(1, 4000), options.runtime.screenSize}) {
            Service<Screen>().size = size;
            RunFrames(2);
            GetDriver().Draw();
        }
        EXPECT_EQ(State()["buttons"].Dump(), before) << "after " << control;
    }
}

TEST_F(RoughTreatmentTest, APoolThatWouldFillTheMemoryStopsTheStart) {
    // Only the text in front of the number is replaced, so the old digits stay behind the new
    // ones: a pool of 8 becomes 1000008, and the file still parses.
    EditContent("course/factories.json", R"("poolSize": )", R"("poolSize": 100000)");
    EXPECT_THAT([&] { GetDriver(); }, ::testing::ThrowsMessage<JsonError>(::testing::HasSubstr("poolSize")));
}

TEST_F(RoughTreatmentTest, ABridgeThatCannotHoldTearsInsteadOfHangingTheGame) {
    // This moves the anchor a hundred times further out, beyond what the joints can hold.
    EditContent("course/bridges.json", R"("anchor": [-0.838, 0])", R"("anchor": [-83.8, 0])");
    StartRace();
    Do("pilot on");
    RunUntil([](const Json& state) { return state["race"].AsText() == "GameOver"; }, 120);
    EXPECT_THAT(log.TakeErrors(), ::testing::Contains(::testing::HasSubstr("torn")));
}

// The log is only a record. On a disk with room for the next save but not for that and the race's start as well, a
// clean quit leaves the progress that the player saw on the disk.
TEST_F(RoughTreatmentTest, ANearlyFullDiskKeepsTheRoomForTheProgress) {
    StartRace();
    Quit();
    const std::string logBefore = saveFolder.Read("analytics.jsonl");
    // Room for the files as they are, one more copy of the preferences and 64 bytes. With
    // preferences of 500 bytes and a log of 300, that is 500 + 64 + 800 = 1364, which leaves 564
    // free.
    std::uintmax_t capacity = saveFolder.Read("preferences.json").size() + 64;
    for (const auto& entry : std::filesystem::directory_iterator(saveFolder.Path())) {
        capacity += entry.file_size();
    }
    options.runtime.saveFolderCalls = CallsOnASmallDisk(saveFolder.Path(), capacity);
    StartRace();
    EXPECT_EQ(State()["games"].AsInt(), 2);
    Quit();
    EXPECT_THAT(log.TakeErrors(), ::testing::IsEmpty());
    EXPECT_THAT(log.TakeWarnings(), ElementsAre(HasSubstr("to leave the room on the disk to the progress")));
    EXPECT_EQ(saveFolder.Read("analytics.jsonl"), logBefore);
    // With the real calls back, State starts the game again, so this 2 is read from what the small
    // disk kept.
    options.runtime.saveFolderCalls = Files::SystemCalls::Real();
    EXPECT_EQ(State()["games"].AsInt(), 2);
}

class OddSaveTest : public RoughTreatmentTest, public ::testing::WithParamInterface<int> {};

TEST_P(OddSaveTest, TheGameIsPlayedWithTheFirstSkinsAndBreaksNoRule) {
    const int number = GetParam();
    // The doubled braces are literal ones. The same number is both selected and unlocked, and 1e99
    // fits no 32-bit hash.
    const std::string skins =
        fmt::format(R"({{"m_selectedSkinHash": {0}, "m_unlockedSkinsHashes": [{0}, 1e99]}})", number);
    ForgedSave(options.runtime.contentFolder)
        .SetProgress(number, number, number)
        .SetWord(number < 0 ? number : 0, "more letters than the word has", number)
        .SetValue("Game_Cars_Database_" + GuidOf("databases/cars.json"), skins)
        .SetValue("Parcel_Skins_Save_" + GuidOf("databases/eggs.json"), skins)
        .WriteTo(saveFolder.Path());

    EXPECT_EQ(State()["coins"].AsInt(), number);
    EXPECT_EQ(log.TakeWarnings().size(), 2) << "one for each list of skins";
    // Compared by address: a hash that matches no skin has to fall back to the list's own first
    // entry.
    EXPECT_EQ(&GameSystem::SelectedCarSkin(), &GameSystem::ActiveCarsDatabase().Skins().front());
    EXPECT_EQ(&GameSystem::SelectedParcelSkin(), &GameSystem::ActiveParcelSkinsDatabase().Skins().front());
    RandomPlayer(GetDriver(), 1).Play(4000);
}

// Both ends of the 32-bit range, where a step further would overflow.
INSTANTIATE_TEST_SUITE_P(Limits, OddSaveTest, ::testing::Values(INT32_MAX, INT32_MIN));

} // namespace
} // namespace Tervallo::Testing
