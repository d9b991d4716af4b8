/*
 * Couples a node to a solver body, in both directions. Entering the simulation creates the mount
 * and hands it the settings, which are kept here and so outlast it. BeforeStep turns a pending
 * sweep into a velocity, AfterStep keeps the old pose beside the new one, and Show blends the two
 * into the node. A move of the node from elsewhere arrives in OnMoved, which shifts the mount and
 * the stored poses by the same change.
 */
#include "engine/physics/Body.h"

#include "engine/content/Settings.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Scene.h"

#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>
#include <glm/trigonometric.hpp>

namespace Tervallo::inline Engine {
namespace {

b2BodyType SolverType(BodyType type) {
    return type == BodyType::Static ? b2_staticBody : type == BodyType::Kinematic ? b2_kinematicBody : b2_dynamicBody;
}

/// The centroid of a body's solid shapes, and their inertia about it for a mass of 1.
struct Spread {
    b2Vec2 center{0, 0};
    float inertia = 1;
};

// Box2D gives the inertia of each part about the body's origin, so the parts simply add up, and
// the centre's squared distance comes off at the end. A 2 by 1 box centred on (3, 0) has mass 2
// and inertia 18.83; 18.83 / 2 - 9 leaves 0.42 about its own centre.
Spread SpreadOf(const b2Body& body) {
    b2MassData sum{0, {0, 0}, 0};
    for (const b2Fixture* fixture = body.GetFixtureList(); fixture; fixture = fixture->GetNext()) {
        if (!fixture->IsSensor()) {
            b2MassData part;
            fixture->GetShape()->ComputeMass(&part, 1);
            sum.mass += part.mass;
            sum.center += part.mass * part.center;
            sum.I += part.I;
        }
    }
    // Happens without solid shapes, or with chains alone, which have no mass. The centre is then
    // the origin.
    if (sum.mass <= 0) {
        return {};
    }
    constexpr float LEAST_INERTIA = 1e-3F;
    const b2Vec2 center = 1 / sum.mass * sum.center;
    return {center, std::max(sum.I / sum.mass - center.LengthSquared(), LEAST_INERTIA)};
}

} // namespace

void Body::Declare(Settings& settings) {
    settings.Optional("type", m_type);
    settings.Optional("simulated", m_isSimulated);
    settings.Optional("mass", m_mass);
    settings.Optional("centerOfMass", m_centerOfMass);
    settings.OptionalNotNegative("linearDamping", m_linearDamping);
    settings.OptionalNotNegative("angularDamping", m_angularDamping);
    settings.Optional("fixedRotation", m_hasFixedRotation);
    settings.Optional("bullet", m_isBullet);
    settings.Check(m_mass > 0, "mass", "must be positive");
}

void Body::OnLoaded() {
    if (const Node& node = GetNode(); node.Parent()) {
        m_authoredPose = {node.LocalPosition(), node.LocalRotation()};
    }
}

void Body::OnDisable() {
    if (m_mount) {
        LeaveSimulation();
    }
    // A component switched off on a node that is still active leaves the node where it is. The
    // mount is gone by now, so OnMoved has nothing to carry during the reset.
    if (m_wasDynamic && m_authoredPose && !GetNode().IsActive()) {
        GetNode().SetLocalPosition(m_authoredPose->position);
        GetNode().SetLocalRotation(m_authoredPose->rotation);
    }
}

void Body::OnMoved() {
    if (!m_mount || m_world->m_showing == this) {
        return;
    }
    // Another body's Show has moved this node along. The solver's pose still holds, so the node is
    // shown again from it instead of carrying the body.
    if (m_world->m_showing) {
        QueueToShow();
        return;
    }
    const Pose to = Pose::Of(GetNode());
    // The solver's pose may be ahead of the shown one, so the change is carried over, not the new
    // pose itself. With the node shown at x = 2 and the body at 2.1, moving the node to 5 puts the
    // body at 5.1.
    const Pose from = std::exchange(m_shownPose, to);
    m_mount->SetPose(m_mount->GetPose().Carried(from, to));
    m_previousPose = m_previousPose.Carried(from, to);
    if (m_pin) {
        m_pin->SetPose(m_pin->GetPose().Carried(from, to));
    }
    if (m_sweep) {
        m_sweep->goal = Pose{m_sweep->goal}.Carried(from, to).position;
    }
}

void Body::SetType(BodyType type) {
    if (std::exchange(m_type, type) != type && m_mount) {
        ApplyType();
    }
}

void Body::SetSimulated(bool isSimulated) {
    m_isSimulated = isSimulated;
    Refresh();
}

void Body::SetMass(float mass) {
    // Written as a negation so that NaN is refused too.
    if (!(mass > 0)) {
        throw std::invalid_argument("The mass of " + GetNode().Name() + " must be positive");
    }
    m_mass = mass;
    ApplyMass();
}

void Body::SetCenterOfMass(Vec2 center) {
    m_centerOfMass = center;
    ApplyMass();
}

void Body::SetLinearDamping(float damping) {
    m_linearDamping = damping;
    if (m_mount) {
        m_mount->Solver().SetLinearDamping(damping);
    }
}

void Body::SetAngularDamping(float damping) {
    m_angularDamping = damping;
    if (m_mount) {
        m_mount->Solver().SetAngularDamping(damping);
    }
}

Vec2 Body::Position() const {
    if (m_sweep) {
        return m_sweep->goal;
    }
    return m_mount ? m_mount->GetPose().position : Vec2(GetNode().Position());
}

Vec2 Body::Velocity() const {
    const b2Vec2 velocity = m_mount ? m_mount->Solver().GetLinearVelocity() : b2Vec2_zero;
    return {velocity.x, velocity.y};
}

void Body::SetVelocity(Vec2 velocity) {
    if (m_mount) {
        m_mount->Solver().SetLinearVelocity({velocity.x, velocity.y});
    }
}

float Body::AngularVelocity() const {
    return m_mount ? glm::degrees(m_mount->Solver().GetAngularVelocity()) : 0;
}

void Body::SetAngularVelocity(float degreesPerSecond) {
    if (m_mount) {
        m_mount->Solver().SetAngularVelocity(glm::radians(degreesPerSecond));
    }
}

void Body::ApplyImpulse(Vec2 impulse) {
    if (m_mount) {
        m_mount->Solver().ApplyLinearImpulseToCenter({impulse.x, impulse.y}, true);
    }
}

void Body::ApplyForce(Vec2 force, float torque) {
    if (m_mount) {
        m_mount->Solver().ApplyForceToCenter({force.x, force.y}, true);
        m_mount->Solver().ApplyTorque(torque, true);
    }
}

void Body::MoveTo(Vec2 position) {
    if (!m_mount || m_type != BodyType::Kinematic) {
        return;
    }
    // Frames and steps do not line up. Time that the steps have not used yet is kept, so that a move in every frame
    // gives the same speed in every step; but never so much that the body lags behind after a long frame.
    constexpr float LONGEST_BACKLOG = 1.5F * Clock::STEP;
    // With two steps' worth left and a frame one step long, the new sweep gets 1.5 + 1 = 2.5
    // steps.
    const float backlog = m_sweep ? std::min(m_sweep->secondsLeft, LONGEST_BACKLOG) : 0;
    m_sweep = {position, backlog + GameClock().Delta()};
}

void Body::Refresh() {
    const bool belongs = IsLive() && m_isSimulated;
    if (belongs && !m_mount) {
        EnterSimulation();
    } else if (!belongs && m_mount) {
        LeaveSimulation();
    }
}

void Body::EnterSimulation() {
    m_world = &Service<PhysicsWorld>();
    m_world->m_bodies.push_back(this);
    m_shownPose = m_previousPose = Pose::Of(GetNode());
    b2Body& body = m_mount.emplace(*m_world, m_shownPose).Solver();
    body.SetLinearDamping(m_linearDamping);
    body.SetAngularDamping(m_angularDamping);
    body.SetFixedRotation(m_hasFixedRotation);
    body.SetBullet(m_isBullet);
    // Must follow SetFixedRotation, which makes the solver work out the mass anew and so would
    // undo ApplyMass.
    ApplyType();
    // Colliders that had another carrier, or none, look for their body again and build their
    // fixtures on this one.
    for (const Handle<Collider>& collider : GetNode().GetDownwards<Collider>()) {
        collider->MarkStale();
    }
}

void Body::LeaveSimulation() {
    std::erase(m_world->m_bodies, this);
    m_mount.reset();
    m_pin.reset();
    m_sweep.reset();
    m_isSweeping = false;
}

void Body::ApplyType() {
    m_wasDynamic |= m_type == BodyType::Dynamic;
    m_sweep.reset();
    m_isSweeping = false;
    m_mount->Solver().SetType(SolverType(m_type));
    m_world->m_areJointsStale = true;
    ApplyMass();
}

// The solver forgets a body's mass whenever its type or its shapes change.
void Body::ApplyMass() {
    if (!m_mount || m_type != BodyType::Dynamic) {
        return;
    }
    const Spread spread = SpreadOf(m_mount->Solver());
    const b2Vec2 center = m_centerOfMass ? b2Vec2(m_centerOfMass->x, m_centerOfMass->y) : spread.center;
    // The solver subtracts the offset's share again, and aborts if rounding has left nothing.
    constexpr float LEAST_OWN_SHARE = 1e-5F;
    const float offsetShare = center.LengthSquared();
    // SetMassData expects the inertia about the body's origin. With mass 2, centre (3, 0) and a
    // spread of 0.5, it gets 2 * (0.5 + 9) = 19; the solver takes off 2 * 9 and keeps 1.
    const b2MassData data{m_mass, center,
                          m_mass * (std::max(spread.inertia, LEAST_OWN_SHARE * offsetShare) + offsetShare)};
    m_mount->Solver().SetMassData(&data);
    m_world->m_areJointsStale = true;
}

b2Body& Body::Pin() {
    if (!m_pin) {
        m_pin.emplace(*m_world, m_mount->GetPose());
    }
    return m_pin->Solver();
}

void Body::BeforeStep() {
    // A sweep that ended in the last step has left its velocity behind, which would carry the body
    // past the goal.
    if (std::exchange(m_isSweeping, m_sweep.has_value())) {
        SetVelocity(Vec2(0));
    }
    if (m_sweep) {
        // With 5 units to go and 2.5 steps left, the body covers 2, then 2, then 1. The last half
        // step is stretched to a whole one, as dividing by less would overshoot.
        SetVelocity((m_sweep->goal - m_mount->GetPose().position) / std::max(m_sweep->secondsLeft, Clock::STEP));
        m_sweep->secondsLeft -= Clock::STEP;
        if (m_sweep->secondsLeft <= 0) {
            m_sweep.reset();
        }
    }
}

void Body::AfterStep() {
    // Has to come before ReadPose, or both ends of the blend would be the same pose.
    m_previousPose = m_mount->GetPose();
    m_mount->ReadPose();
}

bool Body::IsShownAtRest() const {
    return m_shownPose == m_previousPose && m_shownPose == m_mount->GetPose();
}

void Body::QueueToShow() {
    // The flag keeps the body from being listed twice; Show clears it.
    if (!std::exchange(m_isQueuedToShow, true)) {
        m_world->m_toShow.push_back(this);
    }
}

void Body::Show(float fraction) {
    m_isQueuedToShow = false;
    const Pose& pose = m_mount->GetPose();
    m_shownPose = {Lerp(m_previousPose.position, pose.position, fraction),
                   Lerp(m_previousPose.angle, pose.angle, fraction)};
    Node& node = GetNode();
    node.SetPose({m_shownPose.position, node.Position().z},
                 RotationAbout(AXIS_Z, glm::degrees(ShortestTurn(m_shownPose.angle))));
}

} // namespace Tervallo::inline Engine
