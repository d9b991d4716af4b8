#include "engine/physics/ContactQueue.h"

#include "engine/base/Log.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Node.h"

#include <box2d/b2_body.h>
#include <box2d/b2_contact.h>

#include <algorithm>
#include <utility>

namespace Tervallo::inline Engine {
namespace {

/// Room for a crash with shell pieces all over the car, so that no step has to allocate.
constexpr std::size_t USUAL_TOUCHES = 128;

template <class Function>
void TellListeners(const Collider& collider, Function tell) {
    for (const Handle<ContactListener>& listener : collider.Listeners()) {
        if (listener) {
            RunLoggingErrors([&] { tell(*listener); });
        }
    }
}

} // namespace

bool ContactQueue::Touch::IsBetween(const Collider& one, const Collider& other) const {
    return (a.identity == &one && b.identity == &other) || (a.identity == &other && b.identity == &one);
}

bool ContactQueue::Touch::AreBothThere() const {
    return a.collider && b.collider && a.collider->IsSimulated() && b.collider->IsSimulated();
}

ContactQueue::ContactQueue() {
    m_touches.reserve(USUAL_TOUCHES);
    m_batch.reserve(USUAL_TOUCHES);
}

void ContactQueue::Begin(b2Contact& contact) {
    Collider& a = Collider::Of(*contact.GetFixtureA());
    Collider& b = Collider::Of(*contact.GetFixtureB());
    const auto known = std::ranges::find_if(
        m_touches, [&](const Touch& touch) { return touch.IsBetween(a, b) && touch.a.collider && touch.b.collider; });
    if (known != m_touches.end()) {
        ++known->contactCount;
        return;
    }

    Touch touch{.a = {&a, &a}, .b = {&b, &b}, .isTrigger = a.IsTrigger() || b.IsTrigger(), .contactCount = 1};
    if (!touch.isTrigger) {
        // Only now is the speed of the blow known: the step is about to take it away. It is the whole relative
        // velocity of the two at the first point of contact, sliding included, so a glancing blow at speed counts as
        // hard as a straight one: an egg that skids along the crate at racing speed is heard to knock.
        b2WorldManifold manifold;
        contact.GetWorldManifold(&manifold);
        const b2Vec2 point = manifold.points[0];
        const b2Vec2 velocity = contact.GetFixtureB()->GetBody()->GetLinearVelocityFromWorldPoint(point) -
                                contact.GetFixtureA()->GetBody()->GetLinearVelocityFromWorldPoint(point);
        touch.relativeVelocity = {velocity.x, velocity.y};
        touch.point = {point.x, point.y};
    }
    m_touches.push_back(touch);
}

void ContactQueue::End(b2Contact& contact) {
    const Collider& a = Collider::Of(*contact.GetFixtureA());
    const Collider& b = Collider::Of(*contact.GetFixtureB());
    const auto known = std::ranges::find_if(
        m_touches, [&](const Touch& touch) { return touch.IsBetween(a, b) && touch.contactCount > 0; });
    if (known != m_touches.end()) {
        --known->contactCount;
    }
}

void ContactQueue::Deliver() {
    // A touch that began and ended within this step is told as a begin now, and as an end after the next.
    const auto isOver = [](const Touch& touch) { return touch.isTold && touch.contactCount == 0; };
    m_batch = m_touches;
    std::erase_if(m_touches, isOver);
    for (Touch& touch : m_touches) {
        touch.isTold = true;
    }

    for (const Touch& touch : m_batch) {
        if (isOver(touch) && !touch.isTrigger) {
            TellEnd(touch);
        }
    }
    for (const Touch& touch : m_batch) {
        if (!touch.isTold && touch.AreBothThere()) {
            touch.isTrigger ? TellTrigger(touch) : TellCollision(touch, &ContactListener::OnCollisionBegin);
        }
    }
    for (const Touch& touch : m_batch) {
        if (touch.contactCount > 0 && !touch.isTrigger && touch.AreBothThere()) {
            TellCollision(touch, &ContactListener::OnCollisionStay);
        }
    }
}

void ContactQueue::TellEnd(const Touch& touch) {
    for (const Side& side : {touch.a, touch.b}) {
        if (side.collider) {
            TellListeners(*side.collider, [](ContactListener& listener) { listener.OnCollisionEnd(); });
        }
    }
}

// What the first side destroys keeps its memory to the end of the frame, so the second side can still be told of it.
void ContactQueue::TellTrigger(const Touch& touch) {
    Collider& a = *touch.a.collider;
    Collider& b = *touch.b.collider;
    TellListeners(a, [&](ContactListener& listener) { listener.OnTriggerEnter(b); });
    TellListeners(b, [&](ContactListener& listener) { listener.OnTriggerEnter(a); });
}

void ContactQueue::TellCollision(const Touch& touch, CollisionCallback callback) {
    const auto tell = [&](const Collider& own, Collider& other, Vec2 velocity) {
        const Collision collision{other, other.GetNode().Tag(), other.ObjectTag(), velocity, touch.point};
        TellListeners(own, [&](ContactListener& listener) { (listener.*callback)(collision); });
    };
    Collider& a = *touch.a.collider;
    Collider& b = *touch.b.collider;
    tell(a, b, touch.relativeVelocity);
    tell(b, a, -touch.relativeVelocity);
}

} // namespace Tervallo::inline Engine
