#include "playtest/Pilot.h"

#include "engine/physics/Body.h"
#include "engine/scene/Scene.h"
#include "playtest/CarSense.h"
#include "playtest/SpeedPlan.h"
#include "vehicle/GameCarController.h"

#include <deque>

namespace Tervallo::Playtest {
namespace {

constexpr float FRAME_SECONDS = 1.0F / 60;
/// Far enough back to know that the car is inside a looping, and far enough ahead to roll out from top speed.
constexpr float LOOK_BEHIND = 30;
constexpr float LOOK_AHEAD = 75;
constexpr float LOOK_AGAIN_AFTER = 15;
/// The pedal is worked in taps, as by a thumb: once up, it stays up until this much speed has gone.
constexpr float TAP_SPEED = 0.9F;
constexpr float SHORTEST_TAP_SPEED = 0.4F;

} // namespace

struct Pilot::Mind {
    std::size_t lagFrames = 0;
    Handle<Game::Car::GameCarController> car;
    std::optional<SpeedPlan> plan;
    float plannedAtX = 0;
    /// What has been decided and has yet to reach the pedal, oldest first.
    std::deque<bool> onTheWay;
    bool wantsPedal = false;

    void LookAround(float in_x) {
        // An origin shift, too, takes the car far from where it last looked.
        if (!plan || std::abs(in_x - plannedAtX) > LOOK_AGAIN_AFTER) {
            plan.emplace(RoadSurvey(in_x - LOOK_BEHIND, in_x + LOOK_AHEAD));
            plannedAtX = in_x;
        }
    }

    /// Judges by where the car will be, and how fast, when the decision takes effect.
    void Decide(float in_x, Vec2 in_velocity, float in_frameTime) {
        float speed = std::copysign(glm::length(in_velocity), in_velocity.x);
        for (const bool isDown : onTheWay) {
            const RoadSurvey::Spot& spot = plan->Road()[plan->Road().IndexAt(in_x)];
            speed += CarSense::Acceleration(spot, speed, isDown) * in_frameTime;
            in_x += speed * std::cos(spot.angle) * in_frameTime;
        }
        const SpeedPlan::Range range = plan->At(in_x);
        const float pressBelow = std::max(range.least, range.most - TAP_SPEED);
        const float releaseAbove = std::max(range.least + SHORTEST_TAP_SPEED, range.most);
        wantsPedal = speed < (wantsPedal ? releaseAbove : pressBelow);
    }
};

Pilot::Pilot(float in_lagSeconds) : m_mind(std::make_unique<Mind>()) {
    m_mind->lagFrames = static_cast<std::size_t>(std::lround(in_lagSeconds / FRAME_SECONDS));
}

Pilot::~Pilot() = default;

bool Pilot::IsPedalDown(Scene& in_scene) {
    Mind& mind = *m_mind;
    if (!mind.car) {
        mind.car = in_scene.Find<Game::Car::GameCarController>();
        mind.plan.reset();
        mind.onTheWay.assign(mind.lagFrames, false);
    }
    if (!mind.car) {
        return false;
    }
    const Body& body = mind.car->TrackRigidbody();
    mind.LookAround(body.Position().x);
    mind.Decide(body.Position().x, body.Velocity(), FRAME_SECONDS * in_scene.GetClock().TimeScale());

    mind.onTheWay.push_back(mind.wantsPedal);
    const bool isDown = mind.onTheWay.front();
    mind.onTheWay.pop_front();
    return isDown;
}

} // namespace Tervallo::Playtest
