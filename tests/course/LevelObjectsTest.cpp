// The level objects, as the shipped factories make them from the shipped templates.
#include "core/events/EventRouter.h"
#include "course/CourseTest.h"
#include "course/objects/LevelObjectCoinFactory.h"
#include "course/objects/LevelObjectCrumblePlankFactory.h"
#include "course/objects/LevelObjectLiftFactory.h"
#include "course/objects/LevelObjectScoreTriggerFactory.h"
#include "course/objects/LevelObjectVerticalBumperFactory.h"
#include "course/objects/LevelObjectWordCharacterFactory.h"
#include "engine/physics/Body.h"
#include "engine/physics/ConstantForce.h"
#include "engine/widgets/Label.h"
#include "game/GameEvents.h"

namespace Tervallo::Testing {
namespace {

using namespace Game::Level;
using Game::LevelObject::LevelObjectCrumblePlankFactory;
using Game::LevelObject::LevelObjectLiftFactory;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::SizeIs;

// Each test loads one factory, hands it sections with markers and touches the objects that appear.
// RecordingMode keeps what they report, so the tests read coins, scores and letters from there.
class LevelObjectsTest : public CourseTest {
protected:
    template <class Factory>
    Factory& Load(std::string_view in_changes = "{}") {
        // Setting LevelFactory to null takes it out of the template, so no course is streamed and
        // the sections come from the test alone. The changes are merged into the children, where
        // each factory has its own node.
        Node& root =
            Spawn(fmt::format(R"({{"from": "course/factories", "LevelFactory": null, "children": {}}})", in_changes));
        Factory& factory = *root.GetDownwards<Factory>().at(0);
        factory.Initialize(Mode());
        factory.OnLoadGameMode();
        // The race is started here, so objects can be collected as soon as a test has spawned
        // them.
        factory.OnStartRace();
        return factory;
    }

    LevelSection& Section(std::string_view in_marker, std::string_view in_copies) {
        // The copies are positions or whole objects, and "[]" gives a section without that marker.
        // The crumble duration of 0.5 s matters to the plank test alone.
        constexpr std::string_view SECTION =
            R"({{"from": "course/blocks#section", "LevelSection": {{"crumbleDuration": 0.5}},
                                                 "children": {{"{}": {{"copies": {}}}}}}})";
        return Spawn(fmt::format(SECTION, in_marker, in_copies)).Require<LevelSection>();
    }

    /// Holds a body with two colliders there for a moment.
    void Touch(Vec2 in_place, std::string_view in_tag = "CAR") {
        // With two colliders the body can enter the same trigger twice, so an object that reports
        // once per collider would be caught. The body is destroyed after 4 frames, which lets the
        // next touch begin as a new contact.
        constexpr std::string_view BODY = R"({{"tag": "{}", "position": [{}, {}], "Body": {{"type": "Dynamic"}},
                                              "CircleCollider": {{"radius": 0.5}}, "BoxCollider": {{"size": [1, 1]}}}})";
        Node& body = Spawn(fmt::format(BODY, in_tag, in_place.x, in_place.y));
        RunFrames(4);
        body.DestroyNow();
    }

    // Includes inactive nodes, so the label is found even while it is hidden.
    static Label& LabelOf(const Component& in_object) { return *in_object.GetNode().GetDownwards<Label>(true).at(0); }
};

TEST_F(LevelObjectsTest, ACoinIsCreditedOnceAndOnlyToAListedTag) {
    Load<LevelObjectCoinFactory>().SpawnOnLevelSection(
        Section("Coin", R"([[0, 0], {"position": [9, 0], "rotation": 40}])"));
    ASSERT_THAT(PlacedXs<LevelObjectCoin>(), ElementsAre(0, 9));
    const int worth = Placed<LevelObjectCoin>().front()->CurrencyValue();
    // With a worth of 0 the comparisons below would hold without any credit.
    ASSERT_GT(worth, 0);
    Touch({0, 0}, "TERRAIN");
    EXPECT_EQ(Mode().coins, 0);
    Touch({0, 0});
    EXPECT_EQ(Mode().coins, worth);
    ASSERT_THAT(PlacedXs<LevelObjectCoin>(), ElementsAre(9));
    // The marker was turned by 40 degrees. The coin takes over its position but not its rotation.
    EXPECT_EQ(Placed<LevelObjectCoin>().front()->GetNode().Rotation(), Quat());
}

TEST_F(LevelObjectsTest, AfterTheRaceACoinIsAGhostThatStillSpins) {
    auto& factory = Load<LevelObjectCoinFactory>();
    factory.SpawnOnLevelSection(Section("Coin", "[[0, 0]]"));
    factory.OnEndRace();
    Touch({0, 0});
    EXPECT_EQ(Mode().coins, 0);
    ASSERT_THAT(Placed<LevelObjectCoin>(), SizeIs(1));
    Node& coin = Placed<LevelObjectCoin>().front()->GetNode();
    EXPECT_FALSE(NodeAt(coin, "Pivot/Normal").IsActive());
    EXPECT_TRUE(NodeAt(coin, "Pivot/Ghost").IsActive());
    // The angle comes from the pivot's turned x axis: its x component is the cosine. The coin
    // spins 120 degrees a second, and it has had the 4 frames of the touch to do so.
    EXPECT_NEAR(glm::degrees(std::acos((NodeAt(coin, "Pivot").Rotation() * AXIS_X).x)), 120 * 4 * FRAME, 0.1F);
}

TEST_F(LevelObjectsTest, GatesAreNumberedFromOneInEachRaceAndReportOnce) {
    auto& factory =
        Load<LevelObjectScoreTriggerFactory>(R"({"Gates": {"LevelObjectScoreTriggerFactory": {"spawnRule": "All"}}})");
    const LevelSection& section = Section("Gate", "[[0, 0], [10, 0], [20, 0]]");
    factory.SpawnOnLevelSection(section);
    // Takes the first three gates back and restarts the count; without that the last gate would be
    // labelled 6 instead of 3.
    factory.OnReloadGameMode();
    factory.OnStartRace();
    factory.SpawnOnLevelSection(section);
    const auto gates = Placed<LevelObjectScoreTrigger>();
    ASSERT_THAT(gates, SizeIs(3));
    EXPECT_EQ(LabelOf(*gates[2]).Text(), "3");

    Touch({0, 1}, "PARCEL");
    EXPECT_THAT(Mode().scores, IsEmpty());
    // The first two touches hit the same gate at different heights, and it may report only once.
    // The next hits the second gate at y = 20, so a gate has to reach well above its arrow, and
    // the last comes after the end of the race. That leaves the scores 1 and 2.
    Touch({0, 7});
    Touch({0, 1});
    Touch({10, 20});
    factory.OnEndRace();
    Touch({20, 7});
    EXPECT_THAT(Mode().scores, ElementsAre(1, 2));
    // The arrow of a gate that was passed is turned by 90 degrees, that of the third gate is not.
    EXPECT_NEAR(AngleAboutZ(NodeAt(gates[0]->GetNode(), "Arrow").Rotation()), 90, 0.01F);
    EXPECT_NEAR(AngleAboutZ(NodeAt(gates[2]->GetNode(), "Arrow").Rotation()), 0, 0.01F);
}

TEST_F(LevelObjectsTest, ByDefaultASectionGetsOneGateAndOneWithoutMarkersUsesNoNumber) {
    auto& factory = Load<LevelObjectScoreTriggerFactory>();
    // This section comes first on purpose: if it used up a number, the gate in the next one would
    // be 2.
    factory.SpawnOnLevelSection(Section("Gate", "[]"));
    factory.SpawnOnLevelSection(Section("Gate", "[[0, 0], [10, 0], [20, 0]]"));
    ASSERT_THAT(Placed<LevelObjectScoreTrigger>(), SizeIs(1));
    EXPECT_EQ(Placed<LevelObjectScoreTrigger>().front()->ScoreNumber(), 1);
}

TEST_F(LevelObjectsTest, TheLetterIsOnTheCourseOnceAndSurvivesBeingPlacedDuringItsCollectClip) {
    Mode().lettersToPlace = U"AB";
    auto& factory = Load<LevelObjectWordCharacterFactory>();
    const LevelSection& later = Section("Letter", "[[30, 0]]");
    factory.SpawnOnLevelSection(Section("Letter", "[]"));
    EXPECT_THAT(Placed<LevelObjectWordCharacter>(), IsEmpty());
    factory.SpawnOnLevelSection(Section("Letter", "[[5, 0]]"));
    // The letter from the section before is still out, so this marker stays empty.
    factory.SpawnOnLevelSection(later);
    // Moves the letter from 5 to 0, where the touches below look for it.
    factory.RelocateToOrigin({-5, 0, 0});
    // Not even a letter that the car has left far behind makes way for the next one.
    factory.CleanUpFarFromPosition({1000, 0, 0}, 200);
    factory.SpawnOnLevelSection(later);
    ASSERT_THAT(PlacedXs<LevelObjectWordCharacter>(), ElementsAre(0));

    Touch({0, 0});
    // The second touch comes while the collect clip plays, and must not collect the letter again.
    Touch({0, 0});
    EXPECT_EQ(Mode().lettersCollected, U"A");
    // Placed while the clip of "A" still runs. The second that follows gives the clip time to end,
    // which must neither hide the new letter nor leave its container shrunk.
    factory.SpawnOnLevelSection(later);
    RunSeconds(1);
    ASSERT_THAT(PlacedXs<LevelObjectWordCharacter>(), ElementsAre(30));
    const auto letter = Placed<LevelObjectWordCharacter>().front();
    EXPECT_EQ(NodeAt(letter->GetNode(), "Container").LocalScale(), Vec3(1));
    EXPECT_EQ(LabelOf(*letter).Text(), "B");

    Touch({30, 0});
    RunSeconds(0.6F);
    // Both letters are collected and none is left to place, so the marker stays empty.
    factory.SpawnOnLevelSection(later);
    EXPECT_EQ(Mode().lettersCollected, U"AB");
    EXPECT_THAT(Placed<LevelObjectWordCharacter>(), IsEmpty());
}

// The collect clip flies the badge off and shrinks it; the next letter must be drawn where the car will pick it up.
TEST_F(LevelObjectsTest, ALetterPlacedAgainIsDrawnOverItsTriggerAtRest) {
    struct Pose {
        Vec3 position;
        Vec3 scale;
    };
    const auto posesBelow = [](const Node& in_root) {
        std::vector<Pose> poses;
        // The lambda is passed to itself because it has no name to call itself by. It visits a
        // parent before its children and keeps their order, so the same index means the same node
        // in both lists.
        const auto visit = [&poses](const auto& self, const Node& node) -> void {
            poses.push_back({node.LocalPosition(), node.LocalScale()});
            for (const auto& child : node.Children()) {
                self(self, *child);
            }
        };
        // Starts with the children, since the root's own position is meant to change between the
        // two placements.
        for (const auto& child : in_root.Children()) {
            visit(visit, *child);
        }
        return poses;
    };

    // Placed again once the clip is over, and while it still plays.
    for (const float secondsAfterCollecting : {1.0F, 0.2F}) {
        SCOPED_TRACE(secondsAfterCollecting);
        Mode().lettersToPlace = U"AB";
        Mode().lettersCollected.clear();
        auto& factory = Load<LevelObjectWordCharacterFactory>();
        factory.SpawnOnLevelSection(Section("Letter", "[[0, 0]]"));
        ASSERT_THAT(Placed<LevelObjectWordCharacter>(), SizeIs(1));
        Node& letter = Placed<LevelObjectWordCharacter>().front()->GetNode();
        const Quat containerRotation = NodeAt(letter, "Container").LocalRotation();
        const std::vector<Pose> atRest = posesBelow(letter);

        Touch({0, 0});
        ASSERT_EQ(Mode().lettersCollected, U"A");
        RunSeconds(secondsAfterCollecting);
        factory.SpawnOnLevelSection(Section("Letter", "[[40, 3]]"));
        // Gives a clip that was not stopped the chance to overwrite the pose once more before the
        // checks.
        RunFrames(1);

        ASSERT_TRUE(letter.IsActive());
        EXPECT_EQ(letter.Position(), Vec3(40, 3, 0));
        // World positions: what is drawn has to be where the letter, and with it the trigger, now
        // stands.
        EXPECT_EQ(NodeAt(letter, "Container/Badge").Position(), letter.Position());
        EXPECT_EQ(NodeAt(letter, "Container").LocalRotation(), containerRotation);
        const std::vector<Pose> placedAgain = posesBelow(letter);
        ASSERT_EQ(placedAgain.size(), atRest.size());
        for (std::size_t i = 0; i < atRest.size(); ++i) {
            EXPECT_EQ(placedAgain[i].position, atRest[i].position) << "node " << i;
            EXPECT_EQ(placedAgain[i].scale, atRest[i].scale) << "node " << i;
        }
        Touch({40, 3});
        EXPECT_EQ(Mode().lettersCollected, U"AB");
        // Clears away this round's letter, or the next pass would find more than one.
        factory.OnUnloadGameMode();
        RunFrames(1);
    }
}

TEST_F(LevelObjectsTest, TheLetterDimsAtTheEndIsHiddenByAReloadAndDestroyedByAnUnload) {
    Mode().lettersToPlace = U"A";
    auto& factory = Load<LevelObjectWordCharacterFactory>();
    const LevelSection& section = Section("Letter", "[[0, 0]]");
    factory.SpawnOnLevelSection(section);
    ASSERT_THAT(Placed<LevelObjectWordCharacter>(), SizeIs(1));
    const auto letter = Placed<LevelObjectWordCharacter>().front();
    factory.OnEndRace();
    Touch({0, 0});
    EXPECT_THAT(Mode().lettersCollected, IsEmpty());
    // A quarter of the opacity marks a letter that can no longer be collected. Placing it again
    // after the reload has to restore the full value.
    EXPECT_EQ(LabelOf(*letter).GetColor().a, 0.25F);

    factory.OnReloadGameMode();
    EXPECT_FALSE(letter->GetNode().IsActive());
    factory.SpawnOnLevelSection(section);
    EXPECT_EQ(LabelOf(*letter).GetColor().a, 1);

    factory.OnUnloadGameMode();
    RunFrames(1);
    // The handle turns empty when its object is destroyed, so hiding the letter would not be
    // enough here.
    EXPECT_FALSE(letter);
}

struct SoundCounter : Tracked {
    int count = 0;
    void Hear() { ++count; }
};

TEST_F(LevelObjectsTest, APlankCracksUnderTheCarFallsOnTimeAndComesBackAtRest) {
    // Both pools are given the same type, so a plank of the other length has no pool. Its marker
    // is skipped without failing the rest of the section.
    auto& factory = Load<LevelObjectCrumblePlankFactory>(R"({"Planks": {"LevelObjectCrumblePlankFactory": {"pools": [
        {"plankType": "Length_2m", "container": ".", "prefab": "course/planks#length2", "poolSize": 1},
        {"plankType": "Length_2m", "container": ".", "prefab": "course/planks#length5", "poolSize": 1}]}}})");
    SoundCounter cracks;
    // Declared after the counter, so it is destroyed before the counter it calls.
    const auto subscription =
        Core::Subscribe(Core::EventRouter::Global(), Core::EventHandler::Of<&SoundCounter::Hear>(&cracks),
                        {Game::Audio::EnumAudioEvent::CrumblePlank});
    const LevelSection& section = Section("Plank", R"([{"from": "course/planks#at2"}, {"from": "course/planks#at3"}])");
    factory.SpawnOnLevelSection(section);
    ASSERT_THAT(Placed<LevelObjectCrumblePlank>(), SizeIs(1)) << "no pool serves the other length";
    const auto plank = Placed<LevelObjectCrumblePlank>().front();
    EXPECT_EQ(plank->PlankType(), Game::LevelObject::EnumCrumblePlankType::Length_2m);
    Node& node = plank->GetNode();
    // Its frame timer runs from the spawn until the fall, but counts only while the plank crumbles.
    EXPECT_TRUE(plank->IsEnabled());
    // Twice the crumble duration without a touch: waiting alone must not wear the plank down.
    RunSeconds(1);

    Touch({0.5F, 0.5F}, "PARCEL");
    EXPECT_EQ(cracks.count, 0);
    Touch({0.5F, 0.5F});
    // The plank is crumbling by now, so a second touch must neither repeat the sound nor start the
    // time anew.
    Touch({0.5F, 0.5F});
    // Still within the 0.5 s: the plank looks broken but has not moved. The next 0.6 s take it
    // past that and more than 1 below its place.
    RunSeconds(0.3F);
    EXPECT_EQ(cracks.count, 1);
    EXPECT_TRUE(NodeAt(node, "Broken").IsActive());
    EXPECT_EQ(node.Position().y, 0);
    RunSeconds(0.6F);
    EXPECT_LT(node.Position().y, -1);
    EXPECT_FALSE(plank->IsEnabled());

    factory.OnReloadGameMode();
    EXPECT_FALSE(plank->IsEnabled());
    factory.SpawnOnLevelSection(section);
    EXPECT_TRUE(plank->IsEnabled());
    // Time left over from the first crumble, or speed left from the fall, would show within this
    // second.
    RunSeconds(1);
    EXPECT_EQ(node.Position(), Vec3(0));
    EXPECT_TRUE(NodeAt(node, "Normal").IsActive());
}

TEST_F(LevelObjectsTest, ABumperKeepsItsRhythmAndComesBackWithItsPadAtRest) {
    auto& factory =
        Load<LevelObjectVerticalBumperFactory>(R"({"Bumpers": {"LevelObjectVerticalBumperFactory": {"poolSize": 1}}})");
    const LevelSection& section = Section("Bumper", "[[3, 2]]");
    factory.SpawnOnLevelSection(section);
    ASSERT_THAT(Placed<LevelObjectVerticalBumper>(), SizeIs(1));
    Node& pad = NodeAt(Placed<LevelObjectVerticalBumper>().front()->GetNode(), "Pad");
    // Returns how many frames pass until the upward force is on or off as asked, 0 if it already
    // is. The limit of 1000 keeps a bumper that never changes from hanging the test.
    const auto framesUntilPushing = [&](bool in_isPushing) {
        int frames = 0;
        for (; (pad.Require<ConstantForce>().force.y > 0) != in_isPushing && frames < 1000; ++frames) {
            RunFrames(1);
        }
        return frames;
    };

    // The first cycle is the measure for the second: both phases must last the same number of
    // frames. The pad has to be up by the end of a push and back near 0 when the next one begins.
    const int wait = framesUntilPushing(true);
    const int push = framesUntilPushing(false);
    EXPECT_GT(pad.LocalPosition().y, 0.2F);
    EXPECT_EQ(framesUntilPushing(true), wait);
    EXPECT_NEAR(pad.LocalPosition().y, 0, 0.02F);
    EXPECT_EQ(framesUntilPushing(false), push);

    framesUntilPushing(true);
    // Takes the bumper back in the middle of a push, with the pad away from rest. The pool holds
    // one bumper, so the same pad comes back and must stand at the marker again.
    RunSeconds(0.5F);
    factory.OnReloadGameMode();
    factory.SpawnOnLevelSection(section);
    RunFrames(3);
    EXPECT_LT(glm::distance(pad.Position(), Vec3(3, 2, 0)), 0.02F);
}

TEST_F(LevelObjectsTest, BumpersCanBeLimitedToSomeOfTheMarkers) {
    auto& factory = Load<LevelObjectVerticalBumperFactory>();
    const LevelSection& section = Section("Bumper", "[[0, 0], [10, 0], [20, 0]]");
    // A negative limit places none, 2 places two of the three, and 9 is capped by the number of
    // markers.
    for (const auto& [most, expected] : {std::pair{-1, 0U}, {2, 2U}, {9, 3U}}) {
        factory.OnReloadGameMode();
        factory.SpawnOnLevelSection(section, most);
        const std::vector<float> xs = PlacedXs<LevelObjectVerticalBumper>();
        EXPECT_THAT(xs, SizeIs(expected));
        // The positions are sorted, so a marker that was used twice would show as two equal
        // neighbours.
        EXPECT_EQ(std::adjacent_find(xs.begin(), xs.end()), xs.end());
    }
}

TEST_F(LevelObjectsTest, ALiftRidesBetweenItsLimitsAndStaysOnItsColumnThroughOriginShifts) {
    auto& factory = Load<LevelObjectLiftFactory>(R"({"Lifts": {"LevelObjectLiftFactory": {"poolSize": 1}}})");
    const LevelSection& section = Section("Lift", "[[0, 0]]");
    factory.SpawnOnLevelSection(section);
    ASSERT_THAT(Placed<LevelObjectLift>(), SizeIs(1));
    Node& top = NodeAt(Placed<LevelObjectLift>().front()->GetNode(), "Top");
    std::vector<float> turns;
    float height = 0;
    float direction = 1;
    for (int frame = 0; frame < 1000 && turns.size() < 3; ++frame) {
        RunFrames(1);
        // Shifts by -100 and +100 in turn, so the course ends up where it was after every second
        // frame. If the platform did not follow its lift, its local x would jump by 100.
        factory.RelocateToOrigin({frame % 2 == 0 ? -100 : 100, 0, 0});
        ASSERT_NEAR(top.LocalPosition().x, 0, 0.01F);
        const float before = std::exchange(height, top.LocalPosition().y);
        // The height now moves against the current direction, so the value before was the turning
        // point. Rising to 2.0 and then falling to 1.9 gives -0.1 * 1 < 0: it records 2.0, and
        // from then on looks for a rise. Three turns are top, bottom and top.
        if ((height - before) * direction < 0) {
            turns.push_back(before);
            direction = -direction;
        }
    }
    ASSERT_THAT(turns, SizeIs(3));
    EXPECT_GT(turns[0], 1);
    EXPECT_NEAR(turns[1], 0, 0.1F);
    EXPECT_NEAR(turns[2], turns[0], 0.05F);

    // Taken back just past its top, it sets off upwards again when it is placed, and must turn at once.
    for (int frame = 0; frame < 1000 && top.LocalPosition().y <= turns[0] - 0.01F; ++frame) {
        RunFrames(1);
    }
    const float returnedAt = top.LocalPosition().y;
    factory.OnReloadGameMode();
    factory.SpawnOnLevelSection(section);
    RunFrames(10);
    // The pool holds one lift, so this is the same platform. Had it missed its limit it would have
    // kept on rising for these 10 frames.
    EXPECT_LT(top.LocalPosition().y, returnedAt);
}

} // namespace
} // namespace Tervallo::Testing
