// Implemented by components that want to hear of contacts. A contact is told after the physics step, once per pair of
// colliders, to the listeners on the collider's node and on its body's node, enabled or not.
#pragma once

#include "engine/math/Math.h"

#include <string>

namespace Tervallo::inline Engine {

class Collider;

struct Collision {
    Collider& other;
    /// The tag of the other collider's own node.
    const std::string& colliderTag;
    /// The tag of the other body's node, or the collider's when it has no body.
    const std::string& objectTag;
    /// The velocity of the other relative to this one where they first touched, as they met: sliding included.
    Vec2 relativeVelocity;
    /// The first point of contact, in the world.
    Vec2 point;
};

class ContactListener {
public:
    virtual void OnCollisionBegin(const Collision& /*collision*/) {}
    /// After every step while the two touch.
    virtual void OnCollisionStay(const Collision& /*collision*/) {}
    /// Also when the other collider goes away, which is why it is not named.
    virtual void OnCollisionEnd() {}
    /// Told to both sides: the trigger and what entered it.
    virtual void OnTriggerEnter(Collider& /*other*/) {}

protected:
    ~ContactListener() = default;
};

} // namespace Tervallo::inline Engine
