// A rigid body in the xy plane. It drives its node, and takes the colliders on that node and below it (down to the
// next body). Moving the node, or one above it, carries the body along and keeps its velocity, joints and contacts.
// A part of a template that forces have moved, such as the plank of a bridge, goes back to where it was authored when
// its node is switched off, so a pooled template always comes out as new.
//
// Settings: type, simulated, mass, centerOfMass, linearDamping, angularDamping, fixedRotation, bullet.
#pragma once

#include "engine/base/EnumNames.h"
#include "engine/physics/Mount.h"
#include "engine/scene/Component.h"

#include <optional>

namespace Tervallo::inline Engine {

enum class BodyType { Static, Kinematic, Dynamic };
TERVALLO_ENUM_NAMES(BodyType, Static, Kinematic, Dynamic)

class Body final : public Component {
public:
    void Declare(Settings& settings) override;

    /// Mass and centre of mass outlast every change of type.
    void SetType(BodyType type);
    /// A body that is not simulated neither moves nor collides, and comes back at rest.
    void SetSimulated(bool isSimulated);

    /// Throws std::invalid_argument unless it is positive.
    void SetMass(float mass);
    /// From the node's origin.
    void SetCenterOfMass(Vec2 center);
    [[nodiscard]] float LinearDamping() const { return m_linearDamping; }
    void SetLinearDamping(float damping);
    [[nodiscard]] float AngularDamping() const { return m_angularDamping; }
    void SetAngularDamping(float damping);

    /// As of the last step, or where MoveTo has sent it. The node itself shows a pose between the last two steps.
    [[nodiscard]] Vec2 Position() const;
    [[nodiscard]] Vec2 Velocity() const;
    void SetVelocity(Vec2 velocity);
    /// Degrees a second, counter-clockwise.
    [[nodiscard]] float AngularVelocity() const;
    void SetAngularVelocity(float degreesPerSecond);

    void ApplyImpulse(Vec2 impulse);
    /// Acts on the centre of mass, during the next step only.
    void ApplyForce(Vec2 force, float torque);
    /// Sweeps a kinematic body there in the time of one frame, carrying what rests on it.
    void MoveTo(Vec2 position);

private:
    friend class Collider;
    friend class Joint;
    friend class PhysicsWorld;

    struct Sweep {
        Vec2 goal;
        float secondsLeft = 0;
    };
    struct LocalPose {
        Vec3 position;
        Quat rotation;
    };

    void OnLoaded() override;
    void OnEnable() override { Refresh(); }
    void OnDisable() override;
    void OnMoved() override;

    void Refresh();
    void EnterSimulation();
    void LeaveSimulation();
    void ApplyType();
    void ApplyMass();
    /// The ground as the body's own joints see it: it stays where the body was when it entered the simulation.
    [[nodiscard]] b2Body& Pin();

    void BeforeStep();
    void AfterStep();
    [[nodiscard]] bool IsShownAtRest() const;
    void QueueToShow();
    void Show(float fraction);

    BodyType m_type = BodyType::Dynamic;
    bool m_isSimulated = true;
    float m_mass = 1;
    std::optional<Vec2> m_centerOfMass;
    float m_linearDamping = 0;
    float m_angularDamping = 0.05F;
    bool m_hasFixedRotation = false;
    bool m_isBullet = false;
    std::optional<LocalPose> m_authoredPose; ///< None for the root of a template: the game places that.
    bool m_wasDynamic = false;

    // While it is part of the simulation:
    PhysicsWorld* m_world = nullptr;
    std::optional<Mount> m_mount;
    std::optional<Mount> m_pin;
    Pose m_previousPose;
    Pose m_shownPose;
    bool m_isQueuedToShow = false;
    std::optional<Sweep> m_sweep;
    bool m_isSweeping = false;
};

} // namespace Tervallo::inline Engine
