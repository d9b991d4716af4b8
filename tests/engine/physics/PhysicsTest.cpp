/*
 * Spawns small scenes from JSON, lets simulated time pass and compares positions, speeds and
 * contact events with values worked out by hand. A listener component on the balls and on some
 * other nodes turns contact callbacks into strings, so that a test can compare the whole history
 * in order. The fixture registers that component and offers level ground and balls that rest or
 * roll on it. Most numbers follow from a ball radius of 0.5, a default box of side 1 and gravity
 * of 9.81.
 */
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ConstantForce.h"
#include "engine/physics/PhysicsMaterial.h"
#include "support/SceneTest.h"

#include <fmt/core.h>
#include <glm/trigonometric.hpp>

#include <functional>

namespace Tervallo::Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Listens to the contacts of the node it sits on and keeps them for the test to read. Begin, end
// and enter are logged in order; stays are merely counted, as there is one for every step of a
// lasting contact.
class Feeler final : public Component, public ContactListener {
public:
    std::vector<std::string> events;
    int stays = 0;
    Vec2 hardestBlow;
    // Runs inside the contact callback, so a test can change the scene while the contacts of a
    // step are still being handed out.
    std::function<void(Collider&)> onTouch;

private:
    void OnCollisionBegin(const Collision& collision) override {
        // The first tag is that of the node with the collider, the second that of the object it
        // belongs to. They differ when a body has its colliders on child nodes.
        events.push_back("begin " + collision.colliderTag + " of " + collision.objectTag);
        if (glm::length(collision.relativeVelocity) > glm::length(hardestBlow)) {
            hardestBlow = collision.relativeVelocity;
        }
    }
    void OnCollisionStay(const Collision& /*collision*/) override { ++stays; }
    void OnCollisionEnd() override { events.emplace_back("end"); }
    void OnTriggerEnter(Collider& other) override {
        events.push_back("enter " + other.GetNode().Tag());
        if (onTouch) {
            onTouch(other);
        }
    }
};

class PhysicsTest : public SceneTest {
protected:
    // Has to come before the first spawn, as the JSON names this type.
    PhysicsTest() { types.Add<Feeler>(); }

    /// Level ground of 40 edges from x = 0 to 40.
    Node& SpawnGround(float x = 0) {
        Node& ground = Spawn(fmt::format(R"({{"tag": "GROUND", "position": [{}, 0], "ChainCollider": {{}}}})", x));
        // The two lower corners come first, then 41 points along the top from (0, 0) to (40, 0).
        // Closing the loop adds the right-hand side, which makes a slab 5 deep whose top is cut
        // into edges of length 1.
        std::vector<Vec2> outline{{40, -5}, {0, -5}};
        for (int i = 0; i <= 40; ++i) {
            outline.emplace_back(i, 0);
        }
        ground.Require<ChainCollider>().SetPoints(outline, true);
        return ground;
    }

    // Without angular damping, a rolling ball is not slowed by its own spin dying down.
    Body& SpawnBall(Vec2 position) {
        Node& ball = Spawn(R"({"tag": "BALL", "Body": {"angularDamping": 0}, "CircleCollider": {}, "Feeler": {}})");
        ball.SetPosition({position, 0});
        return ball.Require<Body>();
    }

    // The ball drops the last 0.02 and settles before it is set going. Its spin matches its speed,
    // so it does not slip and friction leaves the speed alone: at speed 12 and radius 0.5 it turns
    // at -24 radians a second, negative because rolling to the right is clockwise.
    Body& SpawnRollingBall(float x, float speed) {
        Body& ball = SpawnBall({x, 0.52F});
        RunSeconds(0.3F);
        ball.SetVelocity({speed, 0});
        ball.SetAngularVelocity(glm::degrees(-speed / 0.5F));
        return ball;
    }

    static Feeler& FeelerOf(const Component& component) { return component.GetNode().Require<Feeler>(); }
};

TEST_F(PhysicsTest, AChainIsOneContactThatBeginsWithTheSpeedOfTheBlowAndEndsWhenTheGroundGoes) {
    Node& ground = SpawnGround();
    Body& ball = SpawnBall({2, 1.5F});
    Feeler& feeler = FeelerOf(ball);
    // Contacts are still expected below, so a disabled listener goes on hearing them.
    feeler.SetEnabled(false);
    ball.SetVelocity({10, 0});
    RunSeconds(2);
    EXPECT_THAT(feeler.events, ElementsAre("begin GROUND of GROUND"));
    // The ground as the ball sees it where they touch: the slide along it counts as well as the drop onto it.
    EXPECT_NEAR(feeler.hardestBlow.x, -10, 0.01);
    // The ball's underside starts 1 above the ground, so it lands at the square root of 2 * 9.81 *
    // 1, about 4.4. The sign is positive because the ground is seen from the ball.
    EXPECT_NEAR(feeler.hardestBlow.y, 4.4, 0.2);

    feeler.stays = 0;
    // Each frame is a hair longer than a step, so rounding cannot leave one without a step. The
    // surplus of ten frames is just a hundredth of a step, hence ten stays.
    RunFrames(10, Clock::STEP * 1.001F);
    EXPECT_EQ(feeler.stays, 10);

    ground.DestroyNow();
    RunFrames(2);
    EXPECT_THAT(feeler.events, ElementsAre("begin GROUND of GROUND", "end"));
}

TEST_F(PhysicsTest, ABodyHearsOfItsChildCollidersAndTheirTagsAreToldApart) {
    Node& cart = Spawn(R"({"tag": "CART", "Body": {"type": "Kinematic"}, "Feeler": {},
                           "children": {"Bed": {"tag": "BED", "position": [3, 0], "scale": 2, "BoxCollider": {}}}})");
    // The bed's scale of 2 makes it reach from x = 2 to 4 with its top at y = 1, so a ball at 3.8
    // comes to rest at 1.5. Unscaled, the bed would end at 3.5 and the ball would not rest there.
    Body& ball = SpawnBall({3.8F, 2});
    RunSeconds(1);
    EXPECT_THAT(FeelerOf(ball).events, ElementsAre("begin BED of CART"));
    EXPECT_THAT(cart.Require<Feeler>().events, ElementsAre("begin BALL of BALL"));
    EXPECT_NEAR(ball.Position().y, 1.5, 0.02);
}

TEST_F(PhysicsTest, ATriggerThatIsSwitchedOffOrDestroyedByOneContactMissesTheNextOfTheSameStep) {
    for (const bool destroys : {false, true}) {
        Node& coin = Spawn(R"({"tag": "COIN", "BoxCollider": {"size": [9, 1], "trigger": true}, "Feeler": {}})");
        int touches = 0;
        // Both balls start at the same height and reach the coin in the same step. The first
        // contact takes the coin away while the second is still waiting to be told, and that one
        // must be dropped.
        coin.Require<Feeler>().onTouch = [&](Collider&) {
            ++touches;
            destroys ? coin.DestroyNow() : coin.SetActive(false);
        };
        const Feeler& left = FeelerOf(SpawnBall({-2, 2}));
        const Feeler& right = FeelerOf(SpawnBall({2, 2}));
        RunSeconds(1.5F);
        EXPECT_EQ(touches, 1);
        // Which ball comes first is left open, so the two logs are added up.
        EXPECT_EQ(left.events.size() + right.events.size(), 1);
    }
}

TEST_F(PhysicsTest, AWheelRollsOverSeamsWithoutAKick) {
    SpawnGround();
    SpawnGround(40);
    // The planks are 1.9 wide and set 1.9 apart, so they join without a gap: the first spans 80 to
    // 81.9, starting where the second ground ends. Their tops lie at -0.5 + 0.5 = 0, level with
    // the ground.
    Spawn(R"({"children": {"Plank": {"BoxCollider": {"size": [1.9, 1]},
              "copies": [[80.95, -0.5], [82.85, -0.5], [84.75, -0.5], [86.65, -0.5], [88.55, -0.5]]}}})");
    // Shifting the start by 0.03 each time makes the ball meet the seams at different moments
    // within a step.
    for (int run = 0; run < 10; ++run) {
        Body& ball = SpawnBall({36 + 0.03F * static_cast<float>(run), 0.9F});
        RunSeconds(0.3F);
        ball.SetVelocity({16, 0});
        ball.SetAngularVelocity(glm::degrees(-32.0F));
        // Lets the change of speed settle, so that the highest upward speed is taken from the
        // rolling alone.
        RunFrames(5);
        float highest = 0;
        // The bound on speed ends the loop for a ball that gets stuck, which the check after it
        // then reports.
        while (ball.Position().x < 89 && ball.Velocity().x > 15) {
            RunFrames(1);
            highest = std::max(highest, ball.Velocity().y);
        }
        EXPECT_GT(ball.Velocity().x, 15.9);
        EXPECT_LT(highest, 0.1);
        ball.GetNode().DestroyNow();
    }
}

TEST_F(PhysicsTest, ShiftingTheWorldKeepsMotionEvenAndContactsWhole) {
    Node& ground = SpawnGround();
    Node& leftBehind = Spawn(R"({"tag": "POST", "position": [-200, 0], "BoxCollider": {}})");
    Body& ball = SpawnRollingBall(2, 12);
    RunFrames(5);
    for (int frame = 0; frame < 60; ++frame) {
        // Ground and ball move by the same amount, so nothing changes between them and the contact
        // must neither end nor begin anew.
        if (frame % 7 == 0) {
            ground.Translate({-13.7F, 0, 0});
            ball.GetNode().Translate({-13.7F, 0, 0});
        }
        // Read after the shift, so the difference holds just the motion of this frame, 12 / 60 =
        // 0.2.
        const Vec3 before = ball.GetNode().Position();
        RunFrames(1);
        EXPECT_LT(glm::distance(ball.GetNode().Position() - before, Vec3(12 * FRAME, 0, 0)), 0.003) << frame;
    }
    EXPECT_THAT(FeelerOf(ball).events, ElementsAre("begin GROUND of GROUND"));
    // The post was not shifted, so the ray must still find it at -200, with its top at half its
    // height of 1.
    const auto hit = Service<PhysicsWorld>().CastRay({-200, 5}, {-200, -5}, "POST");
    ASSERT_TRUE(hit);
    EXPECT_EQ(&hit->collider->GetNode(), &leftBehind);
    EXPECT_NEAR(hit->point.y, 0.5, 1e-3);
}

TEST_F(PhysicsTest, AMoveInEveryFrameGivesTheSameSpeedInEveryStepAlsoAcrossAShift) {
    // The frame lengths lie on both sides of common step lengths, so a step may see several moves
    // or a move may be spread over several steps.
    for (const float seconds : {1.0F / 144, 1.0F / 60, 1.0F / 40, 1.0F / 20}) {
        Node& lift = Spawn(R"({"children": {"Top": {"Body": {"type": "Kinematic"}, "BoxCollider": {}}}})");
        Body& top = NodeAt(lift, "Top").Require<Body>();
        for (int frame = 0; frame < 100; ++frame) {
            RunFrames(1, seconds);
            top.MoveTo(top.Position() + Vec2(0, 5 * seconds));
            if (frame == 50) {
                // The parent carries the body 100 to the left with a move under way. This must not
                // be taken for motion, or the speed would jump far from 5.
                lift.Translate({-100, 0, 0});
            }
            if (frame > 30) {
                EXPECT_LT(glm::distance(top.Velocity(), Vec2(0, 5)), 0.1) << seconds << " " << frame;
            }
        }
        RunSeconds(0.3F);
        // A hundred moves of 5 * seconds add up to 500 * seconds, for example 25 at 20 frames a
        // second. A move lost between two steps would show here.
        EXPECT_LT(glm::distance(top.GetNode().Position(), Vec3(-100, 500 * seconds, 0)), 0.002) << seconds;
        lift.DestroyNow();
    }
}

TEST_F(PhysicsTest, AHingedBridgeHangsFromItsPinsWhereverItIsMovedAndComesOutOfThePoolAsAuthored) {
    Node& bridge = Spawn(R"({"children": {
        "Left": {"position": [1, 0], "Body": {"angularDamping": 5}, "BoxCollider": {"size": [2, 0.2]},
                 "HingeJoint": {"anchor": [-1, 0], "limits": [-30, 0]}},
        "Right": {"position": [3, 0], "Body": {"angularDamping": 5}, "BoxCollider": {"size": [2, 0.2]},
                  "HingeJoint": {"anchor": [-1, 0], "connectedBody": "Left"}}}})");
    const Node& right = NodeAt(bridge, "Right");
    // The left plank stops at its limit of -30 degrees, with its free end at (2 cos 30, -2 sin 30)
    // = (1.732, -1). The right one has no limit and hangs straight down from there, its middle 1
    // lower.
    const Vec3 hanging(std::sqrt(3.0F), -2, 0);
    for (const float x : {0.0F, 50.0F}) {
        bridge.SetActive(true);
        bridge.SetPosition({x, 0, 0});
        // In the second round the bridge has been hanging and was switched off, yet its planks
        // must start level again.
        EXPECT_LT(glm::distance(right.LocalPosition(), Vec3(3, 0, 0)), 1e-4);
        RunSeconds(0.5F);
        // Moved in mid-swing, the pins have to come along. Had they stayed behind, the planks
        // would hang far from the expected place within the bridge.
        bridge.Translate({-20, 0, 0});
        RunSeconds(6);
        EXPECT_LT(glm::distance(right.LocalPosition(), hanging), 0.1);
        bridge.SetActive(false);
    }
}

TEST_F(PhysicsTest, MassAndSuspensionOutlastAChangeOfType) {
    Node& rig = Spawn(R"({"children": {
        "Frame": {"Body": {"type": "Static"}, "WheelJoint": {"connectedBody": "Wheel", "frequency": 1, "dampingRatio": 1}},
        "Wheel": {"Body": {"type": "Kinematic", "simulated": false}, "CircleCollider": {}}}})");
    Body& wheel = NodeAt(rig, "Wheel").Require<Body>();
    // The mass is set while the body is kinematic and not simulated, and must still count once it
    // is dynamic: an impulse of 2 on a mass of 4 gives a speed of 0.5.
    wheel.SetMass(4);
    wheel.SetSimulated(true);
    RunFrames(3);
    wheel.SetType(BodyType::Dynamic);
    wheel.ApplyImpulse({0, 2});
    EXPECT_FLOAT_EQ(wheel.Velocity().y, 0.5F);
    RunSeconds(3);
    // A spring that swings at frequency f sags under gravity by g / (2 pi f)^2 whatever the mass,
    // here 9.81 / 39.5, about 0.25. The damping ratio of 1 lets it settle there without swinging.
    const float sagAtOneHertz = PhysicsWorld::GRAVITY / std::pow(glm::radians(360.0F), 2.0F);
    EXPECT_NEAR(wheel.Position().y, -sagAtOneHertz, 0.005);
}

TEST_F(PhysicsTest, AConstantForceDrivesASliderToItsLimitOnTheBodyAboveIt) {
    Node& base = Spawn(R"({"Body": {"type": "Kinematic"}, "children": {"Pad": {
        "Body": {}, "BoxCollider": {}, "ConstantForce": {"force": [5, 30]},
        "SliderJoint": {"connectedBody": "..", "limits": [0, 2]}}}})");
    Node& pad = NodeAt(base, "Pad");
    // The base moves sideways all the while, so the pad's local position also shows that the
    // slider carries it along. The sideways 5 of the force must have no effect, as the slider
    // gives way just along its axis.
    base.Require<Body>().SetVelocity({3, 0});
    RunSeconds(2);
    EXPECT_LT(glm::distance(pad.LocalPosition(), Vec3(0, 2, 0)), 0.02);
    // With the force gone, gravity brings the pad back to the lower limit, 0.
    pad.Require<ConstantForce>().SetEnabled(false);
    RunSeconds(2);
    EXPECT_LT(glm::length(pad.LocalPosition()), 0.02);
}

TEST_F(PhysicsTest, AChangeOfMaterialReachesAContactThatAlreadyExists) {
    SpawnGround();
    Node& crate = Spawn(R"({"position": [2, 0.51], "Body": {}, "BoxCollider": {"material": {"friction": 0}}})");
    crate.Require<Body>().SetVelocity({3, 0});
    RunSeconds(1);
    EXPECT_NEAR(crate.Require<Body>().Velocity().x, 3, 0.01);
    // The crate is already sliding on the ground, so the friction has to be changed in the
    // existing contact and not just in those made later.
    crate.Require<Collider>().GetMaterial()->SetFriction(1);
    RunSeconds(1);
    EXPECT_NEAR(crate.Require<Body>().Velocity().x, 0, 0.01);
}

TEST_F(PhysicsTest, WhatTheSolverWouldAbortOnIsRefusedAtLoad) {
    // Each faulty piece is paired with words from its complaint. A loop closes itself, so
    // repeating its first point gives an edge without length. The nine points lie on the curve y =
    // x * x and form a convex shape, so their number is all that is wrong with them.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"ChainCollider": {"points": [[0, 0], [0.004, 0], [1, 0]]}})", "coincide"},
        {R"({"ChainCollider": {"points": [[0, 0], [1, 0], [1, 1], [0, 0]], "loop": true}})", "coincide"},
        {R"({"ChainCollider": {"points": [[0, 0]]}})", "too few"},
        {R"({"PolygonCollider": {"points": [[0, 0], [1, 1], [2, 2]]}})", "in a line"},
        {R"({"PolygonCollider": {"points": [[0, 0], [2, 0], [1, 0.5], [1, 2]]}})", "not convex"},
        {R"({"PolygonCollider": {"points": [[0,0],[1,1],[2,4],[3,9],[4,16],[5,25],[6,36],[7,49],[8,64]]}})",
         "more than 8"},
        {R"({"BoxCollider": {"size": [1, 0]}})", "size"},
        {R"({"CircleCollider": {"radius": -1}})", "radius"},
        {R"({"Body": {"mass": 0}})", "mass"},
        {R"({"Body": {}, "HingeJoint": {"connectedBody": "."}})", "to itself"},
        {R"({"Body": {}, "SliderJoint": {"limits": [1, 0]}})", "least first"},
        {R"({"HingeJoint": {}})", "needs a Body"},
    };
    for (const auto& [json, complaint] : cases) {
        EXPECT_THAT(LoadError(json), HasSubstr(complaint)) << json;
    }
}

TEST_F(PhysicsTest, ABodyWhoseMassLiesFarFromItsOriginFallsLikeAnyOther) {
    // In the second case the circle's own inertia is about 0.00005 per unit of mass, while its
    // distance of 300 adds 90000. In single precision the small part vanishes beside the large
    // one, so it cannot be regained by subtraction.
    for (const char* json :
         {R"({"Body": {"centerOfMass": [9000, 0]}, "BoxCollider": {}})",
          R"({"Body": {}, "children": {"Far": {"position": [300, 0], "CircleCollider": {"radius": 0.01}}}})"}) {
        const Body& body = Spawn(json).Require<Body>();
        RunSeconds(1);
        EXPECT_NEAR(body.Velocity().y, -9.81F, 0.3F) << json;
    }
}

TEST_F(PhysicsTest, AShapeThatIsScaledToNothingLeavesTheSimulationUntilItGrowsAgain) {
    Node& box = Spawn(R"({"BoxCollider": {}})");
    for (const float scale : {1.0F, 0.0F, 2.0F}) {
        box.SetLocalScale(Vec3(scale));
        const auto hit = Service<PhysicsWorld>().CastRay({0, 5}, {0, -5}, "");
        // The top of the box is at half its scale: 0.5, then 1 at the end. At scale 0 the ray must
        // find nothing, which counts as 0 here.
        EXPECT_NEAR(hit ? hit->point.y : 0, scale / 2, 1e-4);
    }
}

} // namespace
} // namespace Tervallo::Testing
