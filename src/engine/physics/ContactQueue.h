// Collects the solver's contacts during a step and tells the listeners afterwards, when they are free to change the
// scene. The solver has a contact for every edge of the ground; here they are merged into one per pair of colliders.
#pragma once

#include "engine/base/Handle.h"
#include "engine/physics/ContactListener.h"

#include <vector>

class b2Contact;

namespace Tervallo::inline Engine {

class ContactQueue {
public:
    ContactQueue();

    void Begin(b2Contact& contact);
    void End(b2Contact& contact);
    /// Ends first, then begins, then stays: a wheel that rolls from one collider onto the next is left on the ground.
    void Deliver();

private:
    struct Side {
        const Collider* identity; ///< Only compared: a collider's contacts still end while it is being destroyed.
        Handle<Collider> collider;
    };
    struct Touch {
        Side a;
        Side b;
        bool isTrigger = false;
        int contactCount = 0;
        bool isTold = false;
        Vec2 relativeVelocity{}; ///< Of b as a sees it, when they met.
        Vec2 point{};

        [[nodiscard]] bool IsBetween(const Collider& one, const Collider& other) const;
        [[nodiscard]] bool AreBothThere() const;
    };
    using CollisionCallback = void (ContactListener::*)(const Collision&);

    static void TellEnd(const Touch& touch);
    static void TellTrigger(const Touch& touch);
    static void TellCollision(const Touch& touch, CollisionCallback callback);

    std::vector<Touch> m_touches;
    /// What is being told. Listeners may end contacts meanwhile.
    std::vector<Touch> m_batch;
};

} // namespace Tervallo::inline Engine
