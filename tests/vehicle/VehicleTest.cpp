/*
 * Puts the game's own cars, eggs and effects through short scenes and checks the speeds, events
 * and particles that come of them. The base fixture lays flat ground and keeps a mode that counts
 * ended races, beside a recorder of events. A car from SpawnCar is initialized but still waits for
 * OnStartRace, while StartEgg has already made that call for the egg. Tests that loop over cars or
 * stones destroy the former ones first, so that the rounds do not disturb one another. A second
 * fixture adds the effects factory, which is fed through the global event router.
 */
#include "core/save/CoreSave.h"
#include "engine/audio/SoundSource.h"
#include "engine/content/Settings.h"
#include "engine/physics/Body.h"
#include "engine/render/ParticleSystem.h"
#include "engine/widgets/Label.h"
#include "game/skins/GameCarsDatabase.h"
#include "support/EventRecorder.h"
#include "support/RecordingMode.h"
#include "support/SceneTest.h"
#include "vehicle/GameCarController.h"
#include "vehicle/GameFXFactory.h"
#include "vehicle/GameParcelEgg.h"
#include "vehicle/GameParcelEggExplosion.h"

namespace Tervallo::Testing {
namespace {

using Game::EnumGameEvent;
using Game::Car::GameCarController;
using Game::Parcel::GameParcelEgg;
using Game::Parcel::GameParcelEggExplosion;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class VehicleTest : public SceneTest {
protected:
    // The ground lies at height 0 from x = -100 to 900, which leaves a car that starts at x = 0 a
    // long way to drive.
    void SetUp() override {
        mode = &Spawn(R"({"CoreSave": {}})").Add<RecordingMode>();
        Spawn(R"({"tag": "TERRAIN", "ChainCollider": {"points": [[-100, 0], [900, 0]]}})");
    }

    // The model is an index into the content's car list, and at() throws when it is out of range.
    // The car stands at x = 0, so a second one needs the first out of the way.
    GameCarController& SpawnCar(float height = 0.5F, std::size_t model = 0) {
        const auto* cars = ReadContent<Game::Car::GameCarsDatabase*>(Service<ContentLibrary>(), "databases/cars");
        const Game::Car::GameCarData& data = cars->CarDataList().at(model);
        auto& car = data.CarControllerPrefab().Instantiate({0, height, 0}, {}).Require<GameCarController>();
        car.Initialize(*mode, data);
        return car;
    }

    // The egg is moved to its place before Initialize and OnStartRace, so it begins its race there
    // and not where the prefab stands.
    GameParcelEgg& StartEgg(Vec3 position) {
        auto& egg = Spawn(R"({"from": "vehicle/egg-1"})").Require<GameParcelEgg>();
        egg.GetNode().SetPosition(position);
        egg.Initialize(*mode);
        egg.OnStartRace();
        return egg;
    }

    // The span does not own the particles, so the tests ask for a new one after time has passed.
    static std::span<ParticleSystem::Particle> SmokeOf(const GameCarController& car) {
        return NodeAt(car.GetNode(), "Smoke").Require<ParticleSystem>().Particles();
    }
    GameParcelEggExplosion* Shell() { return GetRuntime().GetScene().Find<GameParcelEggExplosion>(); }

    Handle<RecordingMode> mode;
    EventRecorder events;
};

TEST_F(VehicleTest, EveryModelPullsAwayAndRollsOutWithTheEggAndWithoutASound) {
    std::vector<float> topSpeeds;
    for (std::size_t model = 0; model < 3; ++model) {
        GameCarController& car = SpawnCar(0.5F, model);
        // The egg starts at the car's own parcel point, and the check on their distance later
        // proves that it stayed aboard through both pulling away and rolling out.
        GameParcelEgg& egg = StartEgg(car.ParcelSpawnPoint().Position());
        car.OnStartRace();
        car.SetInputAcceleratePressed(true);
        RunSeconds(5);
        topSpeeds.push_back(car.TrackRigidbody().Velocity().x);
        car.SetInputAcceleratePressed(false);
        RunSeconds(2);
        // Five seconds of pedal must give 14.5 to 17.5, and two seconds of rolling must bring that
        // down to 6 to 9.
        EXPECT_NEAR(topSpeeds.back(), 16, 1.5) << model;
        EXPECT_NEAR(car.TrackRigidbody().Velocity().x, 7.5, 1.5) << model;
        EXPECT_LT(glm::distance(egg.GetNode().Position(), car.ParcelSpawnPoint().Position()), 0.3) << model;
        car.GetNode().DestroyNow();
        egg.GetNode().DestroyNow();
    }
    // The bands above overlap for all models, so the order is checked apart: model 1 is the
    // slowest and model 2 the fastest.
    EXPECT_LT(topSpeeds[1], topSpeeds[0]);
    EXPECT_LT(topSpeeds[0], topSpeeds[2]);
    // Events are first taken here, after the loop, so one check covers all three models.
    EXPECT_THAT(events.Take(), IsEmpty());
}

TEST_F(VehicleTest, TheCarWaitsForTheStartCannotDriveInTheAirAndReportsItsLandingOnce) {
    GameCarController& car = SpawnCar(2);
    car.SetInputAcceleratePressed(true);
    RunSeconds(1);
    // The pedal is already down, yet the position must be exactly the one it was spawned at:
    // before the start not even gravity moves the car.
    EXPECT_EQ(car.TrackPositionPoint().Position(), Vec3(0, 2, 0));

    car.OnStartRace();
    RunSeconds(0.5F);
    // The pedal is still held from before the start. A wheel that hardly turns and a lack of smoke
    // show that it has no effect while the car is falling.
    EXPECT_NEAR(NodeAt(car.GetNode(), "RearWheel").Require<Body>().AngularVelocity(), 0, 1);
    EXPECT_THAT(SmokeOf(car), IsEmpty());

    car.SetInputAcceleratePressed(false);
    RunSeconds(0.2F);
    // Nothing was taken earlier, so the counts cover the whole test, and a second report of the
    // same landing would fail them.
    const std::vector<std::string> heard = events.Take();
    EXPECT_THAT(heard, Contains("CarLand").Times(1));
    EXPECT_THAT(heard, Contains("CarWheelHitGround").Times(1));
}

TEST_F(VehicleTest, TheEngineAndTheJumpAreHeardOnlyWithSoundOn) {
    for (const bool isOff : {false, true}) {
        // The setting is saved before the car is spawned, so it is in place however early the car
        // reads it.
        Core::CoreSave::Instance()->SaveBool("KEY_IS_AUDIO_OFF", isOff);
        GameCarController& car = SpawnCar(20);
        const auto& engine = car.GetNode().Require<SoundSource>();
        car.OnStartRace();
        car.SetInputAcceleratePressed(true);
        // Thrown upwards from a height of 20, the car has no ground near it while the jump is
        // being judged.
        car.TrackRigidbody().SetVelocity({0, 22});
        RunSeconds(1.5F);
        EXPECT_EQ(engine.IsPlaying(), !isOff);
        EXPECT_EQ(engine.Pitch(), isOff ? 1 : 2);
        // The vector is built from a count and a value: two "CarJump" entries with sound on, none
        // with it off.
        EXPECT_EQ(events.Take(), std::vector<std::string>(isOff ? 0 : 2, "CarJump"));
        car.GetNode().DestroyNow();
    }
}

TEST_F(VehicleTest, AfterTheRaceTheCarIgnoresThePedalAndSplashesOnce) {
    // The two puddles lie at x = 20 and 26. The car must end beyond 26 and so has crossed both,
    // but a single splash is expected.
    Spawn(
        R"({"children": {"Puddle": {"tag": "WATERDEADZONE", "BoxCollider": {"trigger": true}, "copies": [[20, 0], [26, 0]]}}})");
    GameCarController& car = SpawnCar();
    car.OnStartRace();
    car.SetInputAcceleratePressed(true);
    RunSeconds(2.2F);
    // The pedal is never released. That the car still comes to rest shows that the end of the race
    // cuts it off.
    car.OnEndRace();
    RunSeconds(8);
    EXPECT_GT(car.TrackPositionPoint().Position().x, 26);
    EXPECT_LT(glm::length(car.TrackRigidbody().Velocity()), 0.1);
    EXPECT_EQ(car.TrackRigidbody().LinearDamping(), 1);
    EXPECT_EQ(car.TrackRigidbody().AngularDamping(), 1);
    EXPECT_FALSE(car.GetNode().Require<SoundSource>().IsPlaying());
    EXPECT_THAT(events.Take(), ElementsAre("CarEnterWater"));
}

TEST_F(VehicleTest, AHardKnockIsHeardFromAnythingButTheEggAlsoAfterTheRace) {
    GameCarController& car = SpawnCar();
    car.OnStartRace();
    RunSeconds(1);
    const std::vector<std::pair<std::string, bool>> cases{{"PARCEL", false}, {"TERRAIN", true}, {"COIN", true}};
    // The first round is run during the race and the second after it. OnEndRace is called once,
    // before the second round's first stone.
    for (const bool isOver : {false, true}) {
        if (isOver) {
            car.OnEndRace();
        }
        for (const auto& [tag, isHeard] : cases) {
            // Throws away what was heard before this stone, such as the car's own landing.
            events.Take();
            // Taken afresh for each stone, since the car may have moved under the blows.
            const Vec3 above = car.TrackPositionPoint().Position() + Vec3(0, 2, 0);
            Node& stone = Spawn(fmt::format(R"({{"tag": "{}", "position": [{}, {}], "Body": {{"type": "Dynamic"}},
                                                 "BoxCollider": {{"size": [0.6, 0.6]}}}})",
                                            tag, above.x, above.y));
            stone.Require<Body>().SetVelocity({0, -4});
            RunSeconds(0.4F);
            // A stone may bounce and be heard more than once, so any count above zero will do.
            EXPECT_EQ(std::ranges::count(events.Take(), "CarHardCollision") > 0, isHeard)
                << tag << (isOver ? " after the race" : "");
            stone.DestroyNow();
        }
    }
}

// Each of these meets the ground at under 2 units a second along its normal, below every threshold, while sliding
// along it at racing speed.
TEST_F(VehicleTest, AGlancingBlowAtSpeedIsHeardByTheWholeSpeedOfIt) {
    GameCarController& car = SpawnCar(0.7F);
    car.OnStartRace();
    // All the bodies under the car's node get the same velocity, so that none of them drags on the
    // others through its joints.
    for (const Handle<Body>& body : car.GetNode().GetDownwards<Body>()) {
        body->SetVelocity({15, 0});
    }
    // At 12 units a second the egg slides about 5 units in 0.4 seconds, so from x = -50 it cannot
    // reach the car near 0.
    GameParcelEgg& egg = StartEgg({-50, 0.85F, 0});
    egg.GetNode().Require<Body>().SetVelocity({12, 0});
    RunSeconds(0.4F);
    const std::vector<std::string> heard = events.Take();
    EXPECT_THAT(heard, Contains("CarLand"));
    EXPECT_THAT(heard, Contains("ParcelHardCollision").Times(1));
}

TEST_F(VehicleTest, SmokeInTheAirMovesWithTheOrigin) {
    GameCarController& car = SpawnCar();
    car.OnStartRace();
    car.SetInputAcceleratePressed(true);
    RunSeconds(0.5F);
    // An assertion that stops the test, because front() on an empty span is undefined.
    ASSERT_FALSE(SmokeOf(car).empty());
    const float x = SmokeOf(car).front().position.x;
    // No frame runs between the two readings, so the whole difference of 50 comes from the
    // relocation.
    car.OnOriginRelocate({-50, 0, 0});
    EXPECT_FLOAT_EQ(SmokeOf(car).front().position.x, x - 50);
}

TEST_F(VehicleTest, TheEggBurstsOnceOnAnythingButTheCarAndTakesItsShellWithIt) {
    // This second stretch lies on the fixture's ground, so the egg strikes two terrains at about
    // the same moment and must still burst and end the race only once.
    Spawn(R"({"tag": "TERRAIN", "ChainCollider": {"points": [[-5, 0], [5, 0]]}})");
    GameParcelEgg& egg = StartEgg({0, 3, 0});
    RunSeconds(1.5F);
    EXPECT_EQ(mode->racesEnded, 1);
    EXPECT_THAT(events.Take(), ElementsAre("ParcelHardCollision"));
    EXPECT_FALSE(NodeAt(egg.GetNode(), "Model").IsActive());
    ASSERT_TRUE(Shell());
    // The egg fell straight down at x = 0, so a piece more than 1 unit to either side was thrown
    // there by the burst.
    const auto hasFlown = [](const Handle<Body>& piece) { return std::abs(piece->Position().x) > 1; };
    EXPECT_GE(std::ranges::count_if(Shell()->GetNode().GetDownwards<Body>(), hasFlown), 3);

    egg.GetNode().Destroy();
    RunFrames(2);
    EXPECT_FALSE(Shell());
}

TEST_F(VehicleTest, TheEggSurvivesTheCarAndOtherTriggersAndDrownsWhole) {
    // The egg falls from 6 through the coin's trigger at 4 onto the box tagged as a car, and
    // neither may break it.
    Spawn(R"({"tag": "CAR", "position": [-20, 1], "BoxCollider": {"size": [9, 1]}})");
    Spawn(R"({"tag": "COIN", "position": [-20, 4], "BoxCollider": {"trigger": true}})");
    const GameParcelEgg& lucky = StartEgg({-20, 6, 0});
    RunSeconds(1.5F);
    EXPECT_FALSE(lucky.IsDead());
    EXPECT_THAT(events.Take(), IsEmpty());

    Spawn(R"({"tag": "WATERDEADZONE", "position": [20, 4], "BoxCollider": {"trigger": true}})");
    GameParcelEgg& drowned = StartEgg({20, 6, 0});
    RunSeconds(1.5F);
    EXPECT_TRUE(drowned.IsDead());
    // The lucky egg is still in the scene, so a count of one also says that it has not ended a
    // race.
    EXPECT_EQ(mode->racesEnded, 1);
    // Unlike a burst, drowning leaves the model showing and makes no shell, though the same
    // collision event is heard.
    EXPECT_TRUE(NodeAt(drowned.GetNode(), "Model").IsActive());
    EXPECT_FALSE(Shell());
    EXPECT_THAT(events.Take(), Contains("ParcelHardCollision"));
}

class EffectsTest : public VehicleTest {
protected:
    // The game mode is loaded twice on purpose. Were each event then handled twice, the first coin
    // would not read "+1" and the landing bursts would come out of step.
    void SetUp() override {
        VehicleTest::SetUp();
        effects = &Spawn(R"({"from": "vehicle/effects"})").Require<Game::FX::GameFXFactory>();
        effects->Initialize(*mode);
        effects->OnLoadGameMode();
        effects->OnLoadGameMode();
    }

    Handle<Game::FX::GameFXFactory> effects;
};

TEST_F(EffectsTest, TheCounterRidesWithTheCarAndCountsWhatComesWithinASecond) {
    Node& target = Spawn(R"({"position": [7, 2]})");
    const auto& label = NodeAt(effects->GetNode(), "CoinCounter/Sign/Canvas/Count").Require<Label>();
    effects->OnStartRace(&target);
    // A null target must leave the earlier one in place: the counter is still found at the
    // target's position below.
    effects->OnStartRace(nullptr);
    // The coins come at 0, 0.9, 1.8 and 2.9 seconds. The third still adds up, 1.8 seconds after
    // the first, so the second of waiting starts anew with each coin; the gap of 1.1 begins again
    // at "+1".
    for (const auto& [wait, text] : {std::pair{0.0F, "+1"}, {0.9F, "+2"}, {0.9F, "+3"}, {1.1F, "+1"}}) {
        RunSeconds(wait);
        Core::EventRouter::Global().RouteEvent(EnumGameEvent::CurrencyCoinBalanceChanged);
        EXPECT_EQ(label.Text(), text);
    }
    RunFrames(1);
    EXPECT_TRUE(label.IsLive());
    EXPECT_EQ(NodeAt(effects->GetNode(), "CoinCounter").Position(), target.Position());

    effects->OnEndRace();
    effects->OnUnloadGameMode();
    // A coin after unloading must not bring the label back.
    Core::EventRouter::Global().RouteEvent(EnumGameEvent::CurrencyCoinBalanceChanged);
    EXPECT_FALSE(label.IsLive());
}

TEST_F(EffectsTest, OneLandingInThreeBurstsLargerAndTheDustMovesWithTheOrigin) {
    auto& dust = NodeAt(effects->GetNode(), "Landing").Require<ParticleSystem>();
    // The second and the fifth landing are the larger ones, three apart. The second of waiting
    // before each lets the former burst die, so the size is that of one burst alone.
    for (const std::size_t count : {12, 22, 12, 12, 22}) {
        RunSeconds(1);
        Core::EventRouter::Global().RouteEvent(EnumGameEvent::CarWheelHitGround, Vec2(99, 3));
        ASSERT_EQ(dust.Particles().size(), count);
    }
    effects->OnOriginRelocate({-100, 0, 0});
    // The last burst was at (99, 3), and 99 - 100 gives -1. The tolerance of 1 leaves room for the
    // spread of the particles.
    EXPECT_LT(glm::distance(Vec2(dust.Particles().front().position), Vec2(-1, 3)), 1);
}

} // namespace
} // namespace Tervallo::Testing
