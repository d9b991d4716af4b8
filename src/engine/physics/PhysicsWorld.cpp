#include "engine/physics/PhysicsWorld.h"

#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Joint.h"
#include "engine/physics/PhysicsMaterial.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Node.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <span>
#include <utility>

namespace Tervallo::inline Engine {
namespace {

constexpr int VELOCITY_ITERATIONS = 8;
constexpr int POSITION_ITERATIONS = 3;
/// A corner that stands out of the ground by less than this is a seam.
constexpr float SEAM_HEIGHT = 0.02F;
/// They make over a thousand pairs.
constexpr int HEAP_BALLS = 48;
constexpr std::size_t USUAL_MOVING_BODIES = 512;

/// Whether a round shape touches a corner of the other one, rather than a side.
bool IsCornerContact(const b2Contact& contact) {
    const b2Shape& shape = *contact.GetFixtureA()->GetShape();
    if (contact.GetFixtureB()->GetType() != b2Shape::e_circle || shape.GetType() == b2Shape::e_circle) {
        return false;
    }
    const b2Manifold& manifold = *contact.GetManifold();
    if (shape.GetType() != b2Shape::e_polygon) {
        return manifold.type == b2Manifold::e_circles;
    }
    const auto& polygon = static_cast<const b2PolygonShape&>(shape);
    return std::ranges::count(std::span(polygon.m_vertices, polygon.m_count), manifold.localPoint) > 0;
}

/// A rolling wheel lies a hair deep in the ground, so it would catch on the corner of the next piece of ground, or of
/// a plank, even where the two are flush.
bool IsSeam(b2Contact& contact) {
    if (!IsCornerContact(contact)) {
        return false;
    }
    const b2Vec2 corner = contact.GetFixtureA()->GetBody()->GetWorldPoint(contact.GetManifold()->localPoint);
    for (const b2ContactEdge* edge = contact.GetFixtureB()->GetBody()->GetContactList(); edge; edge = edge->next) {
        const b2Contact& support = *edge->contact;
        if (support.GetFixtureB() != contact.GetFixtureB() || support.GetManifold()->pointCount == 0 ||
            support.GetManifold()->type != b2Manifold::e_faceA || IsCornerContact(support)) {
            continue;
        }
        const b2Manifold& side = *support.GetManifold();
        if (b2Dot(edge->other->GetLocalPoint(corner) - side.localPoint, side.localNormal) < SEAM_HEIGHT) {
            return true;
        }
    }
    return false;
}

const PhysicsMaterial& MaterialOf(b2Fixture& fixture, const PhysicsMaterial& fallback) {
    const PhysicsMaterial* material = Collider::Of(fixture).GetMaterial();
    return material ? *material : fallback;
}

/// The solver's lists of pairs and contacts grow when they must, and never shrink. A heap of balls that all touch,
/// more than any stretch of course has, makes them do that now and not in the middle of a race.
void GrowLists(b2World& solver) {
    b2CircleShape shape;
    shape.m_radius = 1;
    b2BodyDef definition;
    definition.type = b2_dynamicBody;
    for (int ball = 0; ball < HEAP_BALLS; ++ball) {
        solver.CreateBody(&definition)->CreateFixture(&shape, 1);
    }
    solver.Step(0, 0, 0);
    while (b2Body* ball = solver.GetBodyList()) {
        solver.DestroyBody(ball);
    }
}

class NearestHit final : public b2RayCastCallback {
public:
    explicit NearestHit(std::string_view tag) : m_tag(tag) {}

    float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
        constexpr float IGNORE = -1;
        Collider& collider = Collider::Of(*fixture);
        if (collider.IsTrigger() || collider.GetNode().Tag() != m_tag) {
            return IGNORE;
        }
        hit = {&collider, {point.x, point.y}, {normal.x, normal.y}};
        return fraction;
    }

    std::optional<PhysicsWorld::RayHit> hit;

private:
    std::string_view m_tag;
};

} // namespace

class PhysicsWorld::Listener final : public b2ContactListener, public b2DestructionListener {
public:
    explicit Listener(ContactQueue& contacts) : m_contacts(contacts) {}

private:
    void BeginContact(b2Contact* contact) override { m_contacts.Begin(*contact); }
    void EndContact(b2Contact* contact) override { m_contacts.End(*contact); }

    // Materials are read at every step, so a change to one needs no list of those who use it.
    void PreSolve(b2Contact* contact, const b2Manifold* /*oldManifold*/) override {
        const PhysicsMaterial& a = MaterialOf(*contact->GetFixtureA(), m_defaultMaterial);
        const PhysicsMaterial& b = MaterialOf(*contact->GetFixtureB(), m_defaultMaterial);
        contact->SetFriction(b2MixFriction(a.Friction(), b.Friction()));
        contact->SetRestitution(b2MixRestitution(a.Bounciness(), b.Bounciness()));
        contact->SetEnabled(!IsSeam(*contact));
    }

    // A body takes its shapes and joints with it.
    void SayGoodbye(b2Fixture* fixture) override { Collider::Of(*fixture).m_fixture = nullptr; }
    void SayGoodbye(b2Joint* joint) override { Joint::Forget(*joint); }

    ContactQueue& m_contacts;
    PhysicsMaterial m_defaultMaterial;
};

PhysicsWorld::PhysicsWorld()
    : m_listener(std::make_unique<Listener>(m_contacts)), m_solver(std::make_unique<b2World>(b2Vec2(0, -GRAVITY))) {
    GrowLists(*m_solver);
    m_toShow.reserve(USUAL_MOVING_BODIES);
    m_solver->SetContactListener(m_listener.get());
    m_solver->SetDestructionListener(m_listener.get());
}

PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::Step() {
    ApplyChanges();
    for (Body* body : m_bodies) {
        body->BeforeStep();
    }
    const auto start = std::chrono::steady_clock::now();
    m_solver->Step(Clock::STEP, VELOCITY_ITERATIONS, POSITION_ITERATIONS);
    m_solverTime += std::chrono::steady_clock::now() - start;
    for (Body* body : m_bodies) {
        body->AfterStep();
    }
    // Backwards, since a torn joint leaves the list.
    for (std::size_t i = m_joints.size(); i-- > 0;) {
        m_joints[i]->TearIfOverstrained();
    }
    m_contacts.Deliver();
}

void PhysicsWorld::ShowPoses(float fraction) {
    for (Body* body : m_bodies) {
        if (!body->IsShownAtRest()) {
            body->QueueToShow();
        }
    }
    // The list grows: a body's node drags the bodies below it along, and these are then put back.
    for (std::size_t i = 0; i < m_toShow.size(); ++i) {
        m_showing = m_toShow[i];
        m_toShow[i]->Show(fraction);
    }
    m_showing = nullptr;
    m_toShow.clear();
}

std::optional<PhysicsWorld::RayHit> PhysicsWorld::CastRay(Vec2 from, Vec2 to, std::string_view tag) {
    ApplyChanges();
    NearestHit nearest(tag);
    if (LengthSquared(to - from) > 0) {
        m_solver->RayCast(&nearest, {from.x, from.y}, {to.x, to.y});
    }
    return nearest.hit;
}

void PhysicsWorld::ApplyChanges() {
    // Old shapes go before the moves and new ones come after them, so that none is moved in vain.
    for (Collider* collider : m_staleColliders) {
        collider->FollowNode();
    }
    ApplyMoves();
    for (Collider* collider : m_staleColliders) {
        collider->BuildFixture();
    }
    m_staleColliders.clear();
    if (std::exchange(m_areJointsStale, false)) {
        for (Joint* joint : m_joints) {
            joint->Refresh();
        }
    }
}

void PhysicsWorld::ApplyMoves() {
    // When most things have moved, the game has shifted its origin. The solver can do that thirty times faster than
    // it moves them one by one, which is then left for the few that stayed behind or went elsewhere.
    if (std::ssize(m_displaced) * 2 > m_solver->GetBodyCount()) {
        const Vec2 shift = m_displaced[m_displaced.size() / 2]->Displacement();
        m_solver->ShiftOrigin({-shift.x, -shift.y});
        for (b2Body* body = m_solver->GetBodyList(); body; body = body->GetNext()) {
            Mount::Of(*body).WritePose();
        }
    } else {
        for (Mount* mount : m_displaced) {
            mount->WritePose();
        }
    }
    m_displaced.clear();
}

} // namespace Tervallo::inline Engine
