// One body of the solver, and the pose that the scene wants it at. A Body has one, and so has each static collider.
// Moves reach the solver together, by the next step, so that a whole world that shifts can be moved at once.
#pragma once

#include "engine/physics/Pose.h"

class b2Body;

namespace Tervallo::inline Engine {

class PhysicsWorld;

class Mount {
public:
    /// Starts out static and without shapes.
    Mount(PhysicsWorld& world, const Pose& pose);
    ~Mount();
    Mount(const Mount&) = delete;
    Mount& operator=(const Mount&) = delete;

    [[nodiscard]] b2Body& Solver() const { return *m_body; }
    [[nodiscard]] const Pose& GetPose() const { return m_pose; }
    void SetPose(const Pose& pose);
    /// Takes over the pose that a step has produced.
    void ReadPose();

private:
    friend class PhysicsWorld;

    [[nodiscard]] static Mount& Of(b2Body& body);
    [[nodiscard]] Vec2 Displacement() const;
    void WritePose();

    PhysicsWorld& m_world;
    b2Body* m_body;
    Pose m_pose;
    bool m_isDisplaced = false;
};

} // namespace Tervallo::inline Engine
