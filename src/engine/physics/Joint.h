// Links between the nearest Body on the joint's node or above it, and another. A joint exists while both bodies are
// simulated, and takes its rest pose from how they were authored.
//
// Settings of every joint: connectedBody (a path; none pins the joint to the ground), anchor (in its own node's space).
#pragma once

#include "engine/physics/Body.h"

#include <optional>
#include <vector>

class b2Joint;
struct b2JointDef;

namespace Tervallo::inline Engine {

class Joint : public Component {
public:
    void Declare(Settings& settings) override;

protected:
    /// The two bodies, and how they stand to each other at rest.
    struct Ends {
        b2Body& own;
        b2Body& other;
        Vec2 ownAnchor;
        Vec2 otherAnchor;
        float ownAngle; ///< Radians, as the other body sees it.
    };

    /// Calls Attach for each joint of the solver that this one is made of.
    virtual void Build(const Ends& ends) = 0;
    void Attach(b2JointDef& definition);
    /// Fits a spring to the masses as they are now.
    virtual void Tune(b2Joint& /*joint*/) const {}
    void Retune();

private:
    friend class PhysicsWorld;

    void OnLoaded() override;
    void OnEnable() override;
    void OnDisable() override;

    void Refresh();
    /// Joints that cannot all hold pull harder with every step, until the numbers overflow and the solver hangs. Long
    /// before that, this logs an error and switches the joint off.
    void TearIfOverstrained();
    static void Forget(b2Joint& joint);

    Handle<Body> m_connectedBody;
    Vec2 m_anchor;

    Handle<Body> m_ownBody;
    bool m_isPinned = false;
    Vec2 m_ownAnchor;
    Vec2 m_otherAnchor;
    float m_restAngle = 0;

    PhysicsWorld* m_world = nullptr; ///< While it is live.
    std::vector<b2Joint*> m_joints;
};

/// Lets the connected wheel spin, and spring along the own body's y axis. The anchor is the wheel's centre.
/// Settings: frequency, dampingRatio.
class WheelJoint final : public Joint {
public:
    struct Suspension {
        float frequency = 4; ///< Hertz.
        float dampingRatio = 0.7F;
    };

    void Declare(Settings& settings) override;

    [[nodiscard]] Suspension GetSuspension() const { return m_suspension; }
    void SetSuspension(Suspension suspension);

private:
    void Build(const Ends& ends) override;
    void Tune(b2Joint& joint) const override;

    Suspension m_suspension;
};

/// Settings: limits ([least, most] degrees), frequency and dampingRatio (a spring back to the rest pose).
class HingeJoint final : public Joint {
public:
    void Declare(Settings& settings) override;

private:
    void Build(const Ends& ends) override;
    void Tune(b2Joint& joint) const override;

    std::optional<Vec2> m_limits;
    float m_frequency = 0;
    float m_dampingRatio = 0;
};

/// Lets the own body slide along its y axis. Settings: limits ([least, most] of its travel).
class SliderJoint final : public Joint {
public:
    void Declare(Settings& settings) override;

private:
    void Build(const Ends& ends) override;

    std::optional<Vec2> m_limits;
};

} // namespace Tervallo::inline Engine
