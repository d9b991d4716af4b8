/*
 * Turns joints of the scene into joints of the solver. Loading fixes the anchors and the rest
 * angle from the nodes' poses. Enabling only enters the joint in the world's list and marks the
 * joints stale; the world's next ApplyChanges then calls Refresh, which builds once both bodies
 * have a mount, and tunes. Each solver joint points back to its owner, so one that goes down with
 * its body is struck from the owner's list, and a later Refresh can build it again.
 */
#include "engine/physics/Joint.h"

#include "engine/base/Log.h"
#include "engine/content/Settings.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Scene.h"

#include <box2d/box2d.h>
#include <glm/trigonometric.hpp>

namespace Tervallo::inline Engine {
namespace {

b2Vec2 ToSolver(Vec2 vector) {
    return {vector.x, vector.y};
}

/// The own body is the solver's second one, since that is the one whose turn and travel it measures.
template <class Definition>
Definition DefineBetween(const auto& ends) {
    Definition definition;
    definition.bodyA = &ends.other;
    definition.bodyB = &ends.own;
    definition.localAnchorA = ToSolver(ends.otherAnchor);
    definition.localAnchorB = ToSolver(ends.ownAnchor);
    // The solver counts every whole turn that the two have made.
    const float angle = ends.own.GetAngle() - ends.other.GetAngle();
    // In degrees, with a rest angle of 0: bodies that stand 370 apart are 10 from rest, so the
    // reference becomes 370 - 10 = 360 and the solver measures 10. A reference of 0 would have it
    // unwind a whole turn.
    definition.referenceAngle = angle - ShortestTurn(angle - ends.ownAngle);
    return definition;
}

void DeclareSpring(Settings& settings, float& frequency, float& dampingRatio) {
    settings.OptionalNotNegative("frequency", frequency);
    settings.OptionalNotNegative("dampingRatio", dampingRatio);
}

void DeclareLimits(Settings& settings, std::optional<Vec2>& limits) {
    settings.Optional("limits", limits);
    settings.Check(!limits || limits->x <= limits->y, "limits", "must give the least first");
}

template <class SolverJoint>
void SetSpring(b2Joint& joint, decltype(b2LinearStiffness) convert, float frequency, float dampingRatio) {
    float stiffness = 0;
    float damping = 0;
    // The conversion reads the masses of both bodies, so the same frequency gives another
    // stiffness once a mass has changed.
    convert(stiffness, damping, frequency, dampingRatio, joint.GetBodyA(), joint.GetBodyB());
    static_cast<SolverJoint&>(joint).SetStiffness(stiffness);
    static_cast<SolverJoint&>(joint).SetDamping(damping);
}

} // namespace

void Joint::Declare(Settings& settings) {
    settings.Optional("connectedBody", m_connectedBody);
    settings.Optional("anchor", m_anchor);
}

void Joint::OnLoaded() {
    m_ownBody = GetNode().GetUpwards<Body>();
    if (!m_ownBody || m_ownBody == m_connectedBody) {
        throw std::invalid_argument("a joint needs a Body on its node or above, and cannot connect that to itself");
    }
    // With nothing connected, the own pose serves for both sides: the two anchors come out equal
    // and the rest angle is 0.
    m_isPinned = !m_connectedBody;
    const Pose own = Pose::Of(m_ownBody->GetNode());
    const Pose other = m_isPinned ? own : Pose::Of(m_connectedBody->GetNode());
    const Vec2 anchor = GetNode().ToWorld({m_anchor, 0});
    m_ownAnchor = own.ToLocal(anchor);
    m_otherAnchor = other.ToLocal(anchor);
    m_restAngle = own.angle - other.angle;
}

void Joint::OnEnable() {
    m_world = &Service<PhysicsWorld>();
    m_world->m_joints.push_back(this);
    Retune();
}

void Joint::OnDisable() {
    // The solver reports only joints that go down with a body, not those destroyed by this call,
    // so Forget does not alter the list during the loop.
    for (b2Joint* joint : m_joints) {
        m_world->Solver().DestroyJoint(joint);
    }
    m_joints.clear();
    std::erase(m_world->m_joints, this);
    m_world = nullptr;
}

void Joint::Retune() {
    if (m_world) {
        m_world->m_areJointsStale = true;
    }
}

void Joint::Refresh() {
    const auto isSimulated = [](const Handle<Body>& body) { return body && body->m_mount; };
    // Joints that already stand are not built twice; a repeated call only tunes them.
    if (m_joints.empty() && isSimulated(m_ownBody) && (m_isPinned || isSimulated(m_connectedBody))) {
        b2Body& other = m_isPinned ? m_ownBody->Pin() : m_connectedBody->m_mount->Solver();
        Build({m_ownBody->m_mount->Solver(), other, m_ownAnchor, m_otherAnchor, m_restAngle});
    }
    // Build leaves the springs out, so they must be set here before the solver steps: a weld with
    // a stiffness of 0 is rigid.
    for (b2Joint* joint : m_joints) {
        Tune(*joint);
    }
}

void Joint::TearIfOverstrained() {
    constexpr float GREATEST_FORCE = 1e10F;
    const auto holds = [](const b2Joint* joint) {
        // A force that is no longer a number fails this comparison too, and so tears the joint.
        return joint->GetReactionForce(1 / Clock::STEP).Length() < GREATEST_FORCE;
    };
    if (!std::ranges::all_of(m_joints, holds)) {
        Log::Error("The joint on \"{}\" has torn: its anchor or its bodies' masses ask the impossible",
                   GetNode().Name());
        SetEnabled(false);
    }
}

void Joint::Attach(b2JointDef& definition) {
    // Must be set before CreateJoint, which copies it into the new joint.
    definition.userData.pointer = reinterpret_cast<std::uintptr_t>(this);
    m_joints.push_back(m_world->Solver().CreateJoint(&definition));
}

// Called while the solver destroys the joint itself, so this only drops the pointer.
void Joint::Forget(b2Joint& joint) {
    std::erase(reinterpret_cast<Joint*>(joint.GetUserData().pointer)->m_joints, &joint);
}

void WheelJoint::Declare(Settings& settings) {
    Joint::Declare(settings);
    DeclareSpring(settings, m_suspension.frequency, m_suspension.dampingRatio);
}

void WheelJoint::SetSuspension(Suspension suspension) {
    m_suspension = suspension;
    Retune();
}

void WheelJoint::Build(const Ends& ends) {
    b2WheelJointDef definition;
    // The own body comes first here, unlike in DefineBetween, because the solver fixes the axis of
    // the suspension in its first body.
    definition.bodyA = &ends.own;
    definition.bodyB = &ends.other;
    definition.localAnchorA = ToSolver(ends.ownAnchor);
    definition.localAnchorB = ToSolver(ends.otherAnchor);
    definition.localAxisA = {0, 1};
    Attach(definition);
}

void WheelJoint::Tune(b2Joint& joint) const {
    SetSpring<b2WheelJoint>(joint, b2LinearStiffness, m_suspension.frequency, m_suspension.dampingRatio);
}

void HingeJoint::Declare(Settings& settings) {
    Joint::Declare(settings);
    DeclareLimits(settings, m_limits);
    DeclareSpring(settings, m_frequency, m_dampingRatio);
}

void HingeJoint::Build(const Ends& ends) {
    // The solver's hinge has no spring, but its weld can be made soft.
    if (m_frequency > 0) {
        auto spring = DefineBetween<b2WeldJointDef>(ends);
        Attach(spring);
    }
    // A frequency of 0 gives the hinge alone, 3 without limits the soft weld alone, and 3 with
    // limits both, where the hinge is there to enforce the limits.
    if (m_frequency == 0 || m_limits) {
        auto hinge = DefineBetween<b2RevoluteJointDef>(ends);
        if (m_limits) {
            hinge.enableLimit = true;
            hinge.lowerAngle = glm::radians(m_limits->x);
            hinge.upperAngle = glm::radians(m_limits->y);
        }
        Attach(hinge);
    }
}

void HingeJoint::Tune(b2Joint& joint) const {
    if (joint.GetType() == e_weldJoint) {
        SetSpring<b2WeldJoint>(joint, b2AngularStiffness, m_frequency, m_dampingRatio);
    }
}

void SliderJoint::Declare(Settings& settings) {
    Joint::Declare(settings);
    DeclareLimits(settings, m_limits);
}

void SliderJoint::Build(const Ends& ends) {
    auto slider = DefineBetween<b2PrismaticJointDef>(ends);
    // The solver wants the axis as the other body sees it. At a rest angle of 0 that is its y
    // axis; at a quarter turn it lies along its x axis.
    slider.localAxisA = ToSolver(Pose::Turn({0, 1}, ends.ownAngle));
    if (m_limits) {
        slider.enableLimit = true;
        slider.lowerTranslation = m_limits->x;
        slider.upperTranslation = m_limits->y;
    }
    Attach(slider);
}

} // namespace Tervallo::inline Engine
