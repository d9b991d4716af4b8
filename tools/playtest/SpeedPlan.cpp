#include "playtest/SpeedPlan.h"

#include "playtest/CarSense.h"

namespace Tervallo::Playtest {
namespace {

using Surface = RoadSurvey::Surface;

constexpr float SPACING = RoadSurvey::SPACING;
constexpr float GRAVITY = PhysicsWorld::GRAVITY;
constexpr float FLAT_OUT = 30;
/// The very last of the speed takes for ever to gain, so no run-up is planned for it.
constexpr float NEARLY_FLAT_OUT = CarSense::TOP_SPEED - 0.5F;
constexpr float CRAWL = 2.5F;
constexpr float BRIDGE_SPEED = 9;
/// Planks must be outrun.
constexpr float PLANK_SPEED = 11;
/// At this pace a lift can be met at any point of its stroke.
constexpr float LIFT_SPEED = 3.8F;
/// Any slower, and the car is still on the pad when it fires.
constexpr float BUMPER_SPEED = 6.5F;

// How much of its weight the egg may lose over a crest, and gain in a dip.
constexpr float LIGHTEST = 0.75F;
constexpr float HEAVIEST = 2.5F;
/// The car feels a bend over about its own length.
constexpr int BEND_SPOTS = 4;

/// A road that falls away by more than this from one spot to the next is jumped off.
constexpr float LIP_DROP = 0.7F;
/// A jump should also work out this much slower or faster than meant.
constexpr float JUMP_MARGIN = 1.25F;
constexpr float JUMP_SPEED_STEP = 0.25F;
constexpr float RISK_PER_SECOND_IN_THE_AIR = 6;
constexpr float CRASH = 100;

/// The speed from which the car has `in_speed` one spot further on.
float SpeedBefore(const RoadSurvey::Spot& in_spot, float in_speed, bool in_isPedalDown) {
    const float length = SPACING / std::max(std::cos(in_spot.angle), 0.3F);
    const float gain = 2 * CarSense::Acceleration(in_spot, in_speed, in_isPedalDown) * length;
    return std::sqrt(std::max(in_speed * in_speed - gain, 0.0F));
}

} // namespace

SpeedPlan::SpeedPlan(RoadSurvey in_road)
    : m_road(std::move(in_road)), m_ranges(m_road.Count()), m_isFlown(m_road.Count()) {
    for (int spot = 0; spot < m_road.Count();) {
        if (IsLip(spot)) {
            spot = PlanJump(spot);
        } else {
            m_ranges[spot] = RangeForSurface(spot);
            ++spot;
        }
    }
    PrepareEarly();
}

SpeedPlan::Range SpeedPlan::RangeForSurface(int in_spot) const {
    switch (m_road[in_spot].surface) {
    case Surface::Ground:
        return {CRAWL, MostForBend(in_spot)};
    case Surface::Bridge:
        return {CRAWL, BRIDGE_SPEED};
    case Surface::Plank:
        return {PLANK_SPEED, MostForBend(in_spot)};
    case Surface::Lift:
        return {CRAWL, LIFT_SPEED};
    case Surface::Bumper:
        return {CRAWL, BUMPER_SPEED};
    case Surface::Looping:
        return {FLAT_OUT, FLAT_OUT};
    case Surface::Gap:
        break;
    }
    return {CRAWL, FLAT_OUT};
}

float SpeedPlan::MostForBend(int in_spot) const {
    for (int spot = in_spot - BEND_SPOTS; spot <= in_spot + BEND_SPOTS; ++spot) {
        const bool isFirm = m_road[spot].surface == Surface::Ground || m_road[spot].surface == Surface::Plank;
        if (!isFirm || std::abs(m_road[spot + 1].height - m_road[spot].height) > LIP_DROP) {
            return FLAT_OUT;
        }
    }
    const float level = std::cos(m_road[in_spot].angle);
    const float turn = m_road[in_spot + BEND_SPOTS].angle - m_road[in_spot - BEND_SPOTS].angle;
    const float curvature = std::abs(turn) * level / (2 * BEND_SPOTS * SPACING);
    const float allowed = GRAVITY * (turn < 0 ? LIGHTEST * level : HEAVIEST);
    return curvature * FLAT_OUT * FLAT_OUT > allowed ? std::sqrt(allowed / curvature) : FLAT_OUT;
}

bool SpeedPlan::IsLip(int in_spot) const {
    const RoadSurvey::Spot& here = m_road[in_spot];
    const RoadSurvey::Spot& next = m_road[in_spot + 1];
    if (here.surface == Surface::Gap || here.surface == Surface::Looping || next.surface == Surface::Looping ||
        here.surface == Surface::Lift || next.surface == Surface::Lift) {
        return false;
    }
    return next.surface == Surface::Gap || next.height < here.height + std::tan(here.angle) * SPACING - LIP_DROP;
}

std::optional<SpeedPlan::Landing> SpeedPlan::Fly(int in_lip, float in_speed) const {
    const RoadSurvey::Spot& lip = m_road[in_lip];
    const Vec2 launch = in_speed * Vec2(std::cos(lip.angle), std::sin(lip.angle));
    for (int spot = in_lip + 1; spot < m_road.Count(); ++spot) {
        const float time = static_cast<float>(spot - in_lip) * SPACING / launch.x;
        const float height = lip.height + (launch.y - GRAVITY * time / 2) * time;
        const RoadSurvey::Spot& below = m_road[spot];
        if (below.surface == Surface::Gap || height > below.height) {
            continue;
        }
        // Both wheels must clear the far edge.
        const int halfCar = static_cast<int>(CarSense::WHEELBASE / SPACING);
        if (m_road[spot - halfCar].surface == Surface::Gap || below.height - height > LIP_DROP) {
            break;
        }
        const Vec2 velocity = launch - Vec2(0, GRAVITY * time);
        const float blow = glm::dot(velocity, Vec2(std::sin(below.angle), -std::cos(below.angle)));
        return Landing{spot, blow + RISK_PER_SECOND_IN_THE_AIR * time};
    }
    return std::nullopt;
}

float SpeedPlan::BestJumpSpeed(int in_lip) const {
    const auto riskAt = [&](float in_speed) {
        const std::optional<Landing> landing = Fly(in_lip, in_speed);
        return landing ? landing->risk : CRASH;
    };
    // Off a slow lip the nose drops before the tail has left it.
    constexpr float SLOWEST = 9;
    float best = CarSense::TOP_SPEED;
    float leastRisk = 3 * CRASH;
    for (float speed = CarSense::TOP_SPEED; speed >= SLOWEST; speed -= JUMP_SPEED_STEP) {
        const float risk = riskAt(speed - JUMP_MARGIN) + riskAt(speed) + riskAt(speed + JUMP_MARGIN);
        if (risk < leastRisk) {
            leastRisk = risk;
            best = speed;
        }
    }
    return best;
}

int SpeedPlan::PlanJump(int in_lip) {
    const float speed = BestJumpSpeed(in_lip);
    m_ranges[in_lip] = {speed, speed};
    const std::optional<Landing> landing = Fly(in_lip, speed);
    const int end = landing ? landing->spot : in_lip + 1;
    for (int spot = in_lip + 1; spot < end; ++spot) {
        m_ranges[spot] = {CRAWL, FLAT_OUT};
        m_isFlown[spot] = true;
    }
    return end;
}

// Backwards: each spot asks for a speed from which the next one's can still be reached.
void SpeedPlan::PrepareEarly() {
    for (int spot = m_road.Count() - 2; spot >= 0; --spot) {
        const Range& next = m_ranges[spot + 1];
        Range& range = m_ranges[spot];
        if (!m_isFlown[spot + 1] && m_road[spot].surface != Surface::Looping) {
            range.most = std::min(range.most, SpeedBefore(m_road[spot], next.most, false));
            range.least = std::max(range.least, SpeedBefore(m_road[spot], std::min(next.least, NEARLY_FLAT_OUT), true));
        }
    }
}

} // namespace Tervallo::Playtest
