/*
 * Runs the game in authoring mode and works its controls by name to lay level sections in a chain,
 * then compares the placed sections with the shipped list. Options and content edits are read when
 * the game starts, so a test makes them before its first use of the driver, or quits and lets the
 * next call start it again.
 */
#include "course/LevelSectionsDatabase.h"
#include "engine/content/Settings.h"
#include "modes/authoring/Editor_GameMode.h"
#include "support/DriverTest.h"
#include "support/Existing.h"

#include <set>

namespace Tervallo::Testing {
namespace {

using Creator::Editor_GameMode;
using Game::Level::LevelSection;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::SizeIs;

class AuthoringTest : public DriverTest {
protected:
    AuthoringTest() { options.isAuthoring = true; }

    Editor_GameMode& Mode() { return Existing(GetDriver().GetGame().GetScene().Find<Editor_GameMode>()); }
    std::vector<Handle<LevelSection>> Placed() { return GetDriver().GetGame().GetScene().FindAll<LevelSection>(); }
    // Starts the game if need be, since the list is read through its content library.
    const auto& Listed() {
        GetDriver();
        using Game::Databases::LevelSectionsDatabase;
        return ReadContent<LevelSectionsDatabase*>(Service<ContentLibrary>(), "databases/sections")
            ->LevelSectionPrefabs;
    }
};

TEST_F(AuthoringTest, ATypedSequenceIsLaidEndToStartAndItsMistakesAreSkipped) {
    // Taken in reverse of the list, so that sections laid in list order would not pass.
    const int first = Listed()[1]->LevelSectionID();
    const int second = Listed()[0]->LevelSectionID();
    Tap("sequence");
    // The entries are a known section, an unknown number, a known section after a space, an empty
    // entry and a letter. The number parses and is reported as an error when no section has it;
    // the last two do not parse and give warnings. Neither leaves a gap in the chain.
    Do(fmt::format("text {},-7, {},,x", first, second));
    Tap("build");

    const auto placed = Placed();
    ASSERT_THAT(placed, SizeIs(2));
    EXPECT_EQ(placed[0]->GetNode().Position(), Vec3(0));
    EXPECT_EQ(placed[1]->GetNode().Position(), placed[0]->EndPoint()->Position());
    EXPECT_THAT(Texts("labels"), Contains(fmt::format("{}, {}", first, second)));
    EXPECT_THAT(log.TakeWarnings(), ElementsAre("Invalid ID found in CSV: ", "Invalid ID found in CSV: x"));
    EXPECT_THAT(log.TakeErrors(), ElementsAre("Error : can not found level section id : -7"));
}

TEST_F(AuthoringTest, AllSectionsComeInOrderOfDifficulty) {
    Tap("all");
    EXPECT_THAT(Placed(), SizeIs(Listed().size()));
    EXPECT_TRUE(std::ranges::is_sorted(Placed(), {}, [](const Handle<LevelSection>& section) {
        // Sections of equal difficulty are ordered by their identifier.
        return std::pair(section->Difficulty(), section->LevelSectionID());
    }));
}

TEST_F(AuthoringTest, AProgressionFillsEveryStepAndCanBeSavedAndRebuilt) {
    // With nothing placed there is nothing to save, so no empty sequence is stored.
    Tap("save");
    EXPECT_THAT(Mode().SavedSequences(), IsEmpty());

    Tap("progression");
    std::vector<int> difficulties;
    std::set<int> ids;
    for (const Handle<LevelSection>& section : Placed()) {
        difficulties.push_back(section->Difficulty());
        ids.insert(section->LevelSectionID());
    }
    EXPECT_THAT(difficulties, ElementsAre(110, 120, 110, 120, 160, 110, 101, 120, 110, 190, 110, 101, 110, 120, 110,
                                          101, 110, 120, 110));
    // As many distinct identifiers as there are steps: no section is used twice.
    EXPECT_THAT(ids, SizeIs(19));

    const std::string first = Mode().PlacedSequence();
    Tap("save");
    Tap("progression");
    const std::string second = Mode().PlacedSequence();
    // Two progressions must differ, or the rebuilds below could not tell which one was loaded.
    EXPECT_NE(second, first);
    Tap("save");
    Tap("clear");
    EXPECT_THAT(Placed(), IsEmpty());

    Tap("rebuild");
    EXPECT_EQ(Mode().PlacedSequence(), first);
    Tap("next-saved");
    Tap("rebuild");
    EXPECT_EQ(Mode().PlacedSequence(), second);

    // Two sequences are saved, at 0 and 1, so 2 is past the end, and the second sequence remains.
    Mode().SetLoadSequenceIndex(2);
    Tap("rebuild");
    EXPECT_EQ(Mode().PlacedSequence(), second);
}

TEST_F(AuthoringTest, StepsWithoutASectionLeftAddNothing) {
    constexpr int HILLS = Editor_GameMode::SECTION_DIFFICULTY_HILLS;
    // The steps ask for far more hills than are listed. The result holds as many as the list does,
    // so each is given out once and the remaining steps add nothing.
    const std::vector<Editor_GameMode::DifficultyOccurrence> steps(100, {.Difficulties = {HILLS, -1}, .Count = 3});
    const auto hills = std::ranges::count(Listed(), HILLS, [](const auto& prefab) { return prefab->Difficulty(); });
    EXPECT_THAT(Mode().GetLevelSectionIDsByProgressiveDifficultyGroups(steps), SizeIs(hills));
}

TEST_F(AuthoringTest, TheMouseDrivesOntoTheChainAndSpaceStartsOver) {
    options.sections = {Listed().front()->LevelSectionID()};
    // Reading the list above has already started a game without this section; the next call starts
    // one that has it.
    Quit();
    RunFrames(30);
    const int objects = State()["objects"].AsInt();
    Press("pedal");
    const Json onTheChain = RunUntil([](const Json& state) { return state["car"]["x"].AsNumber() > 2; });
    EXPECT_FALSE(onTheChain["egg"]["broken"].AsBool());

    Do("up");
    Do("key space");
    RunFrames(1);
    EXPECT_EQ(State()["car"]["x"].AsNumber(), -10);
    // The car is back at its start, and the same number of objects shows that the restart left
    // none of the old ones behind.
    EXPECT_EQ(State()["objects"].AsInt(), objects);
}

TEST_F(AuthoringTest, ACarIndexOutsideTheListSpawnsNothing) {
    // The edit comes before the first frame, because the scene is read at the start. The game then
    // runs on without a car and logs one error.
    EditContent("scenes/authoring.json", R"("spawnCarIndex": 0)", R"("spawnCarIndex": 3)");
    RunFrames(10);
    EXPECT_FALSE(State().Find("car"));
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("no car model 3")));
}

} // namespace
} // namespace Tervallo::Testing
