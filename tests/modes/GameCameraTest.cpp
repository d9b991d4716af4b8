/*
 * Runs the endless camera rig on a small JSON scene and compares its place and depth with values
 * worked out by hand. Start spawns the rig and a bare node as the car, and takes the rig through
 * Initialize, OnLoadGame, SetTarget and OnStartRace; Drive then moves the car in frames of 0.1 s.
 * RigError measures the rig against the car, while Eye is the camera's position within the rig.
 */
#include "engine/render/Camera.h"
#include "modes/GameCameraModeEndless.h"
#include "support/SceneTest.h"

namespace Tervallo::Testing {
namespace {

using GameMode::Endless::GameCameraModeEndless;

class GameCameraTest : public SceneTest {
protected:
    /// The depth follows the speed unless `breathes` is false.
    static std::string Rig(std::string_view settings, bool breathes) {
        // Doubled braces come out as single ones; the two {} take breathes, printed as true or
        // false, and settings. As settings closes the object, it must hold at least one member and
        // no trailing comma.
        return fmt::format(R"({{
            "GameCameraModeEndless": {{
                "gameCamera": "Eye", "cameraTransform": "Eye", "targetOffsetOnGameRun": [4, 2], "targetOffsetOnGameOver": [0, -1],
                "adjustZByVelocity": {}, "zOffsetBySlowingVelocityCurve": [[0, -1]], "xOffsetCurveBySpeed": [[0, 0], [2, 16]], {}
            }},
            "children": {{"Eye": {{"Camera": {{}}}}}}
        }})",
                           breathes, settings);
    }

    void Start(std::string_view settings = R"("maxSpeed": 400)", bool breathes = true) {
        rig = &Spawn(Rig(settings, breathes)).Require<GameCameraModeEndless>();
        car = &Spawn("{}");
        rig->Initialize();
        rig->OnLoadGame();
        rig->SetTarget(*car);
        rig->OnStartRace();
    }

    /// Whole units a frame, so that rounding never reads as slowing down.
    void Drive(int frames, float unitsAFrame) {
        for (int frame = 0; frame < frames; ++frame) {
            car->Translate({unitsAFrame, 0, 0});
            RunFrames(1, 0.1F);
        }
    }
    [[nodiscard]] Vec3 Eye() const { return rig->Camera().GetNode().LocalPosition(); }
    [[nodiscard]] float RigError(Vec3 offset) const {
        return glm::distance(rig->GetNode().Position(), car->Position() + offset);
    }

    GameCameraModeEndless* rig = nullptr;
    Node* car = nullptr;
};

TEST_F(GameCameraTest, TallScreensGetTheWiderView) {
    // The heights are 1.78, 1.67 and 1.33 times the widths, so the wider view begins somewhere
    // between 1.67 and 1.78.
    for (const auto& [size, degrees] :
         {std::pair{Vec2i(1080, 1920), 50}, {Vec2i(600, 1000), 44}, {Vec2i(1536, 2048), 44}}) {
        Quit();
        options.screenSize = size;
        Start();
        EXPECT_EQ(rig->Camera().FieldOfView(), degrees) << size.x;
    }
}

TEST_F(GameCameraTest, GoesThroughTheFramingsOfARace) {
    Start();
    EXPECT_EQ(Eye().z, -30);

    // Ten units a second is a quarter of the range of squared speeds.
    Drive(120, 1);
    EXPECT_LT(RigError({4, 2, 0}), 0.001F);
    // The depth is -45 less 10 times the share of the speed range, here 0.25; the sideways curve
    // gives 16 / 2 * 0.25 = 2.
    EXPECT_NEAR(Eye().z, -45 - 2.5F, 0.01F);
    EXPECT_NEAR(Eye().x, 2, 0.01F);

    rig->OnEndRace();
    Drive(120, 0);
    EXPECT_LT(RigError({0, -1, 0}), 0.001F);
    EXPECT_NEAR(Eye().z, -40, 0.01F);

    rig->OnReloadGame();
    // After a reload the rig stands still: the car drives 10 units away from it, and the error
    // below is just that.
    Drive(10, 1);
    EXPECT_EQ(Eye().z, -30);
    EXPECT_NEAR(RigError({0, -1, 0}), 10, 0.001F);
}

TEST_F(GameCameraTest, TheFramingMovesAtItsSpeedInTheRaceAndTwiceAsFastAfterIt) {
    Start();
    // Ten units a second, so one unit in a frame of 0.1 s: a tenth of the way from the car to (4, 2).
    Drive(1, 0);
    EXPECT_LT(RigError(glm::normalize(Vec3(4, 2, 0))), 0.001F);
    Drive(10, 0);
    ASSERT_LT(RigError({4, 2, 0}), 0.001F);

    // Two units of the five to (0, -1).
    rig->OnEndRace();
    // 2 / 5 of the way from (4, 2) to (0, -1) is (4 - 1.6, 2 - 1.2).
    Drive(1, 0);
    EXPECT_LT(RigError({2.4F, 0.8F, 0}), 0.001F);
}

TEST_F(GameCameraTest, AQuickRestartKeepsTheLeadAndEasesItOut) {
    Start();
    // 20 units a second, squared, is 400, the top of the range, so the lead heads for 8.
    Drive(120, 2);
    rig->OnEndRace();
    Drive(1, 0);
    const float lead = Eye().x;
    ASSERT_GT(lead, 1);
    rig->OnReloadGame();
    EXPECT_EQ(Eye(), Vec3(lead, 0, -30));

    rig->OnStartRace();
    Drive(1, 0);
    EXPECT_GT(Eye().x, 0);
    EXPECT_LT(Eye().x, lead);
}

TEST_F(GameCameraTest, TheFramingStopsAHundredThousandthOfAUnitShortOfItsGoal) {
    const Vec3 goal(4, 2, 0);
    // One frame of 0.1 s covers all but some three millionths of the way.
    Start(fmt::format(R"("targetOffsetChangeSpeed": {})", (glm::length(goal) - 3e-6F) / 0.1F));
    Drive(1, 0);
    const Vec3 offset = rig->GetNode().Position() - car->Position();
    ASSERT_GT(glm::distance(offset, goal), 0);
    ASSERT_LT(glm::distance(offset, goal), 1e-5F);
    Drive(1, 0);
    EXPECT_EQ(rig->GetNode().Position() - car->Position(), offset);
}

TEST_F(GameCameraTest, SlowingDownHasACurveOfItsOwn) {
    Start();
    for (int frame = 0; frame < 120; ++frame) {
        // From 2 down to 0.81 units, so each frame is slower than the last and the slowing curve
        // stays in force; its -1 brings the eye 10 nearer.
        Drive(1, 2 - static_cast<float>(frame) / 100);
    }
    EXPECT_NEAR(Eye().z, -45 + 10, 0.01F);
}

TEST_F(GameCameraTest, AnOriginShiftIsNotTakenForSpeed) {
    Start();
    Drive(120, 1);
    const Vec3 before = Eye();

    car->Translate({-120, 0, 0});
    // Moves the rig along at once. Taken for driving, the 120 units in one frame would be a speed
    // of 1200 units a second.
    rig->OnOriginChanged({-120, 0, 0});
    EXPECT_LT(RigError({4, 2, 0}), 0.001F);
    Drive(1, 1);
    EXPECT_LT(glm::distance(Eye(), before), 0.001F);
}

TEST_F(GameCameraTest, NeitherAStandingClockNorAnEmptySpeedRangeLosesThePicture) {
    Start(R"("minSpeed": 0, "maxSpeed": 0)");
    // Frames without length leave no time to divide by, and a speed range of 0 leaves no width:
    // both must still yield numbers. Speed 0 then counts as the full range, 8 sideways and -55
    // deep.
    RunFrames(2, 0);
    Drive(120, 0);
    EXPECT_NEAR(Eye().x, 8, 0.01F);
    EXPECT_NEAR(Eye().z, -55, 0.01F);
}

TEST_F(GameCameraTest, ReversedSpeedBoundsAreRefusedOnlyWhereTheDepthFollowsTheSpeed) {
    // A squared speed of 100 is (100 - 400) / (0 - 400) = 0.75 of the way along the sideways curve.
    Start(R"("minSpeed": 400, "maxSpeed": 0)", false);
    Drive(120, 1);
    EXPECT_NEAR(Eye().x, 6, 0.01F);
    EXPECT_NEAR(Eye().z, -45, 0.01F);

    Quit();
    EXPECT_THAT(LoadError(Rig(R"("minSpeed": 400, "maxSpeed": 0)", true)),
                testing::HasSubstr("must not be below minSpeed"));
}

} // namespace
} // namespace Tervallo::Testing
