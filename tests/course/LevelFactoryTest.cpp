/*
 * Tests how the factory streams sections ahead of the player and takes them back behind. Load
 * spawns a factory from the content that SetUp writes and takes it through Initialize and
 * OnLoadGameMode; Stream then plays the player's part by calling the late update directly.
 * Sections join end to end from x = -200, and both the look-ahead and the distance kept behind are
 * 200. The tests read the outcome from the positions of sections and coins and from the section
 * IDs, which come out of a shuffled bag and so are mostly compared without order.
 */
#include "course/LevelFactory.h"

#include "course/CourseTest.h"
#include "course/LevelSectionsDatabase.h"
#include "course/objects/LevelObjectCoin.h"

namespace Tervallo::Testing {
namespace {

using namespace Game::Level;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Not;
using ::testing::SizeIs;
using ::testing::UnorderedElementsAre;

/// A start section that ends at x = -200, and three sections of length 50 with a coin at 10.
class LevelFactoryTest : public CourseTest {
protected:
    void SetUp() override {
        // The list names "course#a" twice, yet the tests expect the IDs 1, 2 and 3 once each in a
        // round of the bag, so a repeated section must not count double. The coin pool starts with
        // 2, fewer than the coins that some tests place.
        WriteContent("course", R"({
            "start": {
                "LevelSection": {"endPoint": "End", "carSpawnPoint": ".", "backgroundContainers": ["Scheme*"]},
                "children": {"End": {"position": [50, 0]}, "Scheme": {"copies": [{}, {}]}}
            },
            "a": {
                "LevelSection": {"levelSectionID": 1, "endPoint": "End", "coinSpawnDataList": ["Coin"]},
                "children": {"End": {"position": [50, 0]}, "Coin": {"position": [10, 1], "LevelObjectCoinSpawnData": {}}}
            },
            "b": {"from": "course#a", "LevelSection": {"levelSectionID": 2}},
            "c": {"from": "course#a", "LevelSection": {"levelSectionID": 3}},
            "coin": {"LevelObjectCoin": {"coinNormal": "Look", "coinGhost": "Look", "rotationPivot": "Look"}, "children": {"Look": {}}},
            "list": {"startSectionPrefab": "course#start", "levelSectionPrefabs": ["course#a", "course#b", "course#c", "course#a"]},
            "factory": {
                "LevelFactory": {
                    "levelSectionsDatabase": "course#list", "levelSectionsPoolContainer": ".", "useShuffleBagRandomMode": true,
                    "levelObjectFactories": [{"factory": ".", "enable": true}]
                },
                "LevelObjectCoinFactory": {"container": ".", "prefab": "course#coin", "poolSize": 2}
            }
        })");
    }

    // The settings are laid over the LevelFactory block of the template, so a test names only what
    // it changes.
    LevelFactory& Load(std::string_view in_settings = "{}") {
        auto& factory = Spawn(fmt::format(R"({{"from": "course#factory", "LevelFactory": {}}})", in_settings))
                            .Require<LevelFactory>();
        factory.Initialize(Mode());
        factory.OnLoadGameMode();
        return factory;
    }

    // At most one section is added per call. Twenty calls are enough for every position used here:
    // from -200 to 50.1 + 200 takes ten sections of length 50.
    static void Stream(LevelFactory& in_factory, float in_playerX, int in_frames = 20) {
        for (int frame = 0; frame < in_frames; ++frame) {
            in_factory.OnManagedLateUpdate({in_playerX, 0, 0});
        }
    }

    static std::vector<int> IDs(const LevelFactory& in_factory) {
        std::vector<int> ids;
        for (const auto& section : in_factory.ActiveLevelSections()) {
            ids.push_back(section->LevelSectionID());
        }
        return ids;
    }
};

TEST_F(LevelFactoryTest, StreamsOneSectionAFrameUntilTheLookAheadIsFilled) {
    LevelFactory& factory = Load();
    Stream(factory, -250, 1);
    EXPECT_THAT(PlacedXs<LevelSection>(), ElementsAre(-250, -200));

    Stream(factory, -250);
    EXPECT_THAT(PlacedXs<LevelSection>(), ElementsAre(-250, -200, -150, -100)) << "the join is exactly 200 ahead";
    // Three coins from a pool of 2: the pool has to grow when it runs out.
    EXPECT_THAT(PlacedXs<LevelObjectCoin>(), ElementsAre(-190, -140, -90));
    EXPECT_THAT(IDs(factory), UnorderedElementsAre(1, 2, 3));

    // The join lies at -200 + 3 * 50 = -50. The look-ahead now reaches -49.9, just beyond it, so a
    // fourth section is due.
    Stream(factory, -249.9F);
    EXPECT_EQ(factory.LevelSectionSpawnedInThisRound(), 4);
}

TEST_F(LevelFactoryTest, TakesBackWhatLiesMoreThan200Behind) {
    LevelFactory& factory = Load();
    Stream(factory, 10);
    ASSERT_THAT(PlacedXs<LevelObjectCoin>(), Not(IsEmpty()));
    // The first coin stands at -200 + 10 = -190, exactly 200 behind the player, and so is still
    // there. At 50 it is 240 behind and gone, while the next one, at -140, is 190 behind.
    EXPECT_EQ(PlacedXs<LevelObjectCoin>().front(), -190);
    Stream(factory, 50);
    ASSERT_THAT(PlacedXs<LevelObjectCoin>(), Not(IsEmpty()));
    EXPECT_EQ(PlacedXs<LevelObjectCoin>().front(), -140);
    ASSERT_THAT(factory.ActiveLevelSections(), Not(IsEmpty()));
    const Handle<LevelSection> first = factory.ActiveLevelSections().front();
    // Its end point at -150 is exactly 200 behind 50, so the section stays although its own
    // position is 250 behind.
    EXPECT_EQ(first->GetNode().Position().x, -200) << "it is the end point that counts";
    EXPECT_EQ(first->GetNode().Parent(), nullptr);

    Stream(factory, 50.1F);
    EXPECT_FALSE(first->GetNode().IsActive());
    // The factory's node is the pool container. A section in use has no parent, and is put back
    // under the container when it is taken back.
    EXPECT_EQ(first->GetNode().Parent(), &factory.GetNode());
}

TEST_F(LevelFactoryTest, AnOriginShiftMovesAllButTheStartSection) {
    LevelFactory& factory = Load();
    Stream(factory, -250, 1);
    // The point where the next section joins has to move along with the sections: -150 becomes
    // -157. Otherwise a gap of 7 would open between the two.
    factory.RelocateToOrigin({-7, 0, 0});
    Stream(factory, -250, 1);
    EXPECT_THAT(PlacedXs<LevelSection>(), ElementsAre(-250, -207, -157));
    EXPECT_THAT(PlacedXs<LevelObjectCoin>(), ElementsAre(-197, -147));
}

TEST_F(LevelFactoryTest, ARestartClearsTheCourseAndGoesOnWithTheBag) {
    LevelFactory& factory = Load();
    Node& start = factory.StartLevelSection()->GetNode();
    EXPECT_FALSE(NodeAt(start, "Scheme2").IsActive());
    // Two frames draw two of the three IDs. The one drawn after the reload must be the third,
    // which shows that a restart does not refill the bag.
    Stream(factory, -250, 2);
    factory.RelocateToOrigin({-7, 0, 0});
    std::vector<int> ids = IDs(factory);

    Mode().environment = 1;
    factory.OnReloadGameMode();
    EXPECT_FALSE(NodeAt(start, "Scheme1").IsActive());
    EXPECT_TRUE(NodeAt(start, "Scheme2").IsActive());
    Stream(factory, -250, 1);
    // The first section is back at -200, so the reload has also undone the shift of the join, and
    // the numbering starts again from 1.
    EXPECT_THAT(PlacedXs<LevelSection>(), ElementsAre(-250, -200));
    EXPECT_THAT(PlacedXs<LevelObjectCoin>(), ElementsAre(-190));
    ASSERT_THAT(factory.ActiveLevelSections(), SizeIs(1));
    EXPECT_EQ(factory.ActiveLevelSections().front()->SectionSpawnedNumber(), 1);
    ASSERT_THAT(IDs(factory), SizeIs(1));
    ids.push_back(IDs(factory).front());
    EXPECT_THAT(ids, UnorderedElementsAre(1, 2, 3));
}

TEST_F(LevelFactoryTest, AnUnloadLeavesNothingBehind) {
    LevelFactory& factory = Load();
    Stream(factory, 0);
    factory.OnUnloadGameMode();
    // Destroyed nodes are gone only after a frame. The searches below include inactive nodes, so
    // pooled objects count too.
    RunFrames(1);
    EXPECT_TRUE(GetRuntime().GetScene().FindAll<LevelSection>(true).empty());
    EXPECT_TRUE(GetRuntime().GetScene().FindAll<LevelObjectCoin>(true).empty());
}

TEST_F(LevelFactoryTest, WithoutStreamingOrSectionsTheCourseIsTheStartSection) {
    // One case turns the random mode off, the other has a list with a start section only. Neither
    // may stream anything or fail.
    for (const char* settings : {R"({"useShuffleBagRandomMode": false})",
                                 R"({"levelSectionsDatabase": {"startSectionPrefab": "course#start"}})"}) {
        LevelFactory& factory = Load(settings);
        Stream(factory, 0);
        EXPECT_EQ(factory.LevelSectionSpawnedInThisRound(), 0) << settings;
    }
}

TEST_F(LevelFactoryTest, AFactoryThatIsNotEnabledIsLeftOut) {
    // The entry has no "enable", which counts as off. The search covers inactive nodes, so not
    // even a pool may have been filled.
    Stream(Load(R"({"levelObjectFactories": [{"factory": "."}]})"), 0);
    EXPECT_TRUE(GetRuntime().GetScene().FindAll<LevelObjectCoin>(true).empty());
}

TEST_F(LevelFactoryTest, TheListCanBeLimitedBeforeTheLoad) {
    GetRuntime();
    auto* database = ReadContent<Game::Databases::LevelSectionsDatabase*>(Service<ContentLibrary>(), "course#list");
    // The ID 9 is not in the list. The call that follows still finds 2, so the rejected one must
    // leave the list usable.
    EXPECT_THROW(database->KeepOnly(std::array{2, 9}), std::invalid_argument);
    database->KeepOnly(std::array{2});
    LevelFactory& factory = Load();
    Stream(factory, -250);
    // With a single section left, the bag has to refill after each draw and repeats it.
    EXPECT_THAT(IDs(factory), ElementsAre(2, 2, 2));
}

} // namespace
} // namespace Tervallo::Testing
