// The 2D physics of the scene, under a gravity of 9.81. Bodies, colliders and joints are part of it only while they are
// live, so whatever waits in a pool costs nothing. What they change reaches the solver by the next step.
#pragma once

#include "engine/physics/ContactQueue.h"

#include <chrono>
#include <memory>
#include <optional>
#include <vector>

class b2World;

namespace Tervallo::inline Engine {

class Body;
class Joint;
class Mount;

class PhysicsWorld {
public:
    static constexpr float GRAVITY = 9.81F;

    struct RayHit {
        Collider* collider;
        Vec2 point;
        Vec2 normal;
    };

    PhysicsWorld();
    ~PhysicsWorld();

    /// Simulates one step of the clock, and then tells the listeners of its contacts.
    void Step();
    /// Hands the solver what has been placed, moved or changed, so that the frame which did it bears the cost. A step
    /// does this too.
    void ApplyChanges();
    /// Puts the bodies' nodes that far, from 0 to 1, between their poses of the last two steps.
    void ShowPoses(float fraction);

    /// The first solid collider with that tag that faces the ray.
    [[nodiscard]] std::optional<RayHit> CastRay(Vec2 from, Vec2 to, std::string_view tag);

    /// All the real time that the solver's own steps have taken so far.
    [[nodiscard]] std::chrono::nanoseconds SolverTime() const { return m_solverTime; }

private:
    friend class Body;
    friend class Collider;
    friend class Joint;
    friend class Mount;
    class Listener;

    [[nodiscard]] b2World& Solver() const { return *m_solver; }
    void ApplyMoves();

    ContactQueue m_contacts;
    std::unique_ptr<Listener> m_listener;
    std::unique_ptr<b2World> m_solver;

    // Each of these takes itself off its list when it leaves the simulation.
    std::vector<Body*> m_bodies;
    std::vector<Joint*> m_joints;
    std::vector<Collider*> m_staleColliders;
    std::vector<Mount*> m_displaced;
    bool m_areJointsStale = false;

    std::vector<Body*> m_toShow;
    /// The body whose node is being moved by the physics, as opposed to by the game.
    const Body* m_showing = nullptr;
    std::chrono::nanoseconds m_solverTime{};
};

} // namespace Tervallo::inline Engine
