/*
 * Turns collider settings into solver fixtures, but not at once: a change puts the collider on the
 * world's stale list. FollowNode then settles which body carries it and drops a fixture that no
 * longer fits, and BuildFixture makes one where none is left. They must run in that order, as the
 * second reads the carrier and placement set by the first. A collider with no body above it gets a
 * mount of its own. Shapes are checked as authored and again once the node's scale is applied,
 * where a failure just means no fixture.
 */
#include "engine/physics/Collider.h"

#include "engine/content/Settings.h"
#include "engine/physics/Body.h"
#include "engine/physics/PhysicsMaterial.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Scene.h"

#include <box2d/box2d.h>

namespace Tervallo::inline Engine {
namespace {

/// The solver aborts on points that are closer than its slop.
constexpr float LEAST_SIZE = 1.2F * b2_linearSlop;
constexpr float LARGEST_COORDINATE = 1e5F;
constexpr int LARGEST_GROUP = 32767;

// NaN fails these comparisons, so it counts as out of reach.
bool IsWithinReach(Vec2 point) {
    return std::abs(point.x) < LARGEST_COORDINATE && std::abs(point.y) < LARGEST_COORDINATE;
}

/// What is wrong with a line of points; empty when nothing is.
std::string_view ChainFault(std::span<const Vec2> points, bool isLoop) {
    if (points.size() < (isLoop ? 3U : 2U)) {
        return "has too few points";
    }
    if (!std::ranges::all_of(points, IsWithinReach)) {
        return "has a point that is too far out";
    }
    // A loop starts at 0, whose predecessor wraps round to the last point; an open line starts at
    // 1, as its ends are not neighbours.
    for (std::size_t i = isLoop ? 0 : 1; i < points.size(); ++i) {
        if (glm::distance(points[i], points[(i + points.size() - 1) % points.size()]) < LEAST_SIZE) {
            return "has two neighbouring points that all but coincide";
        }
    }
    return {};
}

std::string_view PolygonFault(std::span<const Vec2> points) {
    const std::size_t count = points.size();
    if (count > b2_maxPolygonVertices) {
        return "has more than 8 points";
    }
    // Also rules out edges of no length, which could not be normalized below.
    if (const std::string_view fault = ChainFault(points, true); !fault.empty()) {
        return fault;
    }
    // Either winding will do, but every other corner must lie clearly on the same side of every edge.
    std::size_t onTheLeft = 0;
    std::size_t onTheRight = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const Vec2 along = glm::normalize(points[(i + 1) % count] - points[i]);
        for (std::size_t j = 2; j < count; ++j) {
            const float side = glm::dot(points[(i + j) % count] - points[i], Vec2(-along.y, along.x));
            onTheLeft += side >= LEAST_SIZE ? 1 : 0;
            onTheRight += side <= -LEAST_SIZE ? 1 : 0;
        }
    }
    // A square has 4 edges with 2 other corners each, so one of the counts must reach 8. A corner
    // in line with an edge has a side of about 0 and adds to neither.
    return std::max(onTheLeft, onTheRight) == count * (count - 2) ? "" : "is not convex, or has three points in a line";
}

std::array<Vec2, 4> BoxCorners(Vec2 size, Vec2 center) {
    const Vec2 half = size / 2.0F;
    return {center - half, center + Vec2(half.x, -half.y), center + half, center + Vec2(-half.x, half.y)};
}

std::vector<Vec2> Placed(std::span<const Vec2> points, const glm::mat3x2& placement) {
    std::vector<Vec2> placed(points.size());
    std::ranges::transform(points, placed.begin(), [&](Vec2 point) { return placement * Vec3(point, 1); });
    return placed;
}

std::vector<b2Vec2> ToSolver(std::span<const Vec2> points) {
    std::vector<b2Vec2> converted(points.size());
    std::ranges::transform(points, converted.begin(), [](Vec2 point) { return b2Vec2(point.x, point.y); });
    return converted;
}

// The columns are the node's two axes and its origin as seen from the carrier. A pose has no
// scale, so the node's scale stays in the axes and ends up in the shape.
glm::mat3x2 PlacementOn(const Pose& carrier, const Node& node) {
    const Mat4& world = node.WorldMatrix();
    return {Pose::Turn(world[0], -carrier.angle), Pose::Turn(world[1], -carrier.angle), carrier.ToLocal(world[3])};
}

bool IsAlike(const glm::mat3x2& a, const glm::mat3x2& b) {
    constexpr float ROUNDING = 1e-3F;
    return glm::distance(a[0], b[0]) + glm::distance(a[1], b[1]) + glm::distance(a[2], b[2]) < ROUNDING;
}

} // namespace

void Collider::Declare(Settings& settings) {
    settings.Optional("trigger", m_isTrigger);
    settings.Optional("material", m_material);
    settings.Optional("group", m_group);
    settings.Check(m_group >= 0 && m_group <= LARGEST_GROUP, "group", "must be from 0 to 32767");
}

Body* Collider::GetBody() const {
    return GetNode().GetUpwards<Body>();
}

const std::string& Collider::ObjectTag() const {
    return (m_body ? m_body->GetNode() : GetNode()).Tag();
}

// Reverses the cast in Attach, so it holds only for fixtures made there.
Collider& Collider::Of(b2Fixture& fixture) {
    return *reinterpret_cast<Collider*>(fixture.GetUserData().pointer);
}

void Collider::OnEnable() {
    m_world = &Service<PhysicsWorld>();
    MarkStale();
}

void Collider::OnDisable() {
    // The fixture goes before the mount, because destroying a solver body also destroys the
    // fixtures on it.
    DestroyFixture();
    m_ownMount.reset();
    // The stale list holds plain pointers, so this one must not stay behind in it.
    if (std::exchange(m_isStale, false)) {
        std::erase(m_world->m_staleColliders, this);
    }
    m_world = nullptr;
}

void Collider::OnMoved() {
    // While the world shows its bodies, nodes merely catch up with the solver, and the shapes are
    // already in place there.
    if (m_world && !m_world->m_showing) {
        MarkStale();
    }
}

void Collider::MarkStale() {
    if (m_world && !std::exchange(m_isStale, true)) {
        m_world->m_staleColliders.push_back(this);
    }
}

void Collider::Reshape() {
    // BuildFixture keeps a fixture that exists, so marking the collider stale would not be enough
    // to change its shape.
    DestroyFixture();
    MarkStale();
}

// A shape that only moves along with its carrier is kept, and its contacts with it.
void Collider::FollowNode() {
    Body* body = GetBody();
    const Pose pose = Pose::Of(body ? body->GetNode() : GetNode());
    const Placement placement = PlacementOn(pose, GetNode());
    // The stored placement is the one the fixture was built with, so small drifts add up against
    // it until they force a rebuild.
    if (body != m_body.Get() || !IsAlike(placement, m_placement)) {
        // Needs the old m_body, whose mass has to be worked out again without this shape.
        DestroyFixture();
        m_body = body;
        m_placement = placement;
    }
    if (body) {
        m_ownMount.reset();
    } else if (m_ownMount) {
        m_ownMount->SetPose(pose);
    } else {
        m_ownMount.emplace(*m_world, pose);
    }
}

void Collider::BuildFixture() {
    m_isStale = false;
    // A body outside the simulation offers no carrier. Its EnterSimulation marks the collider
    // stale again, which brings it back here.
    if (!m_fixture && Carrier()) {
        FindListeners();
        BuildShape(m_placement);
    }
}

Mount* Collider::Carrier() {
    std::optional<Mount>& mount = m_body ? m_body->m_mount : m_ownMount;
    return mount ? &*mount : nullptr;
}

void Collider::Attach(const b2Shape& shape) {
    b2FixtureDef definition;
    definition.shape = &shape;
    definition.isSensor = m_isTrigger;
    // Box2D never lets two fixtures with the same negative group collide, while 0 leaves the
    // decision to the other filter bits.
    definition.filter.groupIndex = static_cast<int16>(-m_group);
    definition.userData.pointer = reinterpret_cast<std::uintptr_t>(this);
    m_fixture = Carrier()->Solver().CreateFixture(&definition);
    if (m_body) {
        m_body->ApplyMass();
    }
}

void Collider::AttachPolygon(std::span<const Vec2> points, const Placement& placement) {
    const std::vector<Vec2> placed = Placed(points, placement);
    // A node's scale can shrink or flatten an authored shape until the solver would abort on it.
    // Mirroring does no harm, as either winding passes.
    if (PolygonFault(placed).empty()) {
        b2PolygonShape shape;
        shape.Set(ToSolver(placed).data(), static_cast<int32>(placed.size()));
        Attach(shape);
    }
}

void Collider::DestroyFixture() {
    if (b2Fixture* fixture = std::exchange(m_fixture, nullptr)) {
        fixture->GetBody()->DestroyFixture(fixture);
        if (m_body) {
            m_body->ApplyMass();
        }
    }
}

void Collider::FindListeners() {
    const auto addFrom = [&](const Node& node) {
        for (const auto& component : node.Components()) {
            if (auto* listener = dynamic_cast<ContactListener*>(component.get())) {
                m_listeners.emplace_back(*listener, *component);
            }
        }
    };
    m_listeners.clear();
    addFrom(GetNode());
    // When the body sits on the collider's own node, its listeners have been added already and
    // would be told twice.
    if (m_body && &m_body->GetNode() != &GetNode()) {
        addFrom(m_body->GetNode());
    }
}

void BoxCollider::Declare(Settings& settings) {
    Collider::Declare(settings);
    settings.Optional("size", m_size);
    settings.Optional("offset", m_offset);
    // The signs need a test of their own: with both sizes negative the corners still form a valid
    // rectangle.
    settings.Check(m_size.x > 0 && m_size.y > 0 && PolygonFault(BoxCorners(m_size, m_offset)).empty(), "size",
                   "is too small or too large");
}

void BoxCollider::BuildShape(const Placement& placement) {
    AttachPolygon(BoxCorners(m_size, m_offset), placement);
}

void CircleCollider::Declare(Settings& settings) {
    Collider::Declare(settings);
    settings.Optional("radius", m_radius);
    settings.Check(m_radius >= LEAST_SIZE && m_radius < LARGEST_COORDINATE, "radius", "is too small or too large");
}

void CircleCollider::BuildShape(const Placement& placement) {
    const Vec2& center = placement[2];
    b2CircleShape shape;
    shape.m_p = {center.x, center.y};
    // A circle cannot become an ellipse, so the longer axis decides: radius 0.5 under scales of 2
    // and 3 becomes 1.5.
    shape.m_radius = m_radius * std::max(glm::length(placement[0]), glm::length(placement[1]));
    if (shape.m_radius >= LEAST_SIZE) {
        Attach(shape);
    }
}

void PolygonCollider::Declare(Settings& settings) {
    Collider::Declare(settings);
    settings.Required("points", m_points);
    const std::string_view fault = PolygonFault(m_points);
    settings.Check(fault.empty(), "points", fault);
}

void ChainCollider::Declare(Settings& settings) {
    Collider::Declare(settings);
    settings.Optional("points", m_points);
    settings.Optional("loop", m_isLoop);
    // Points may be left out and given later through SetPoints; until then BuildShape finds too
    // few and attaches nothing.
    if (settings.Has("points")) {
        const std::string_view fault = ChainFault(m_points, m_isLoop);
        settings.Check(fault.empty(), "points", fault);
    }
}

void ChainCollider::SetPoints(std::vector<Vec2> points, bool isLoop) {
    // Checked before anything is assigned, so a call that throws leaves the old line in place.
    if (const std::string_view fault = ChainFault(points, isLoop); !fault.empty()) {
        throw std::invalid_argument("the line of ground " + std::string(fault));
    }
    m_points = std::move(points);
    m_isLoop = isLoop;
    Reshape();
}

void ChainCollider::BuildShape(const Placement& placement) {
    const std::vector<Vec2> placed = Placed(m_points, placement);
    if (!ChainFault(placed, m_isLoop).empty()) {
        return;
    }
    // The solver wants the solid side on the left.
    std::vector<b2Vec2> line = ToSolver(placed);
    std::ranges::reverse(line);
    const auto count = static_cast<int32>(line.size());
    b2ChainShape shape;
    if (m_isLoop) {
        shape.CreateLoop(line.data(), count);
    } else {
        // The last two arguments are the neighbours Box2D wants beyond the ends. Each end
        // continues straight on: a line starting (0, 0), (1, 0) gets (-1, 0) before it.
        shape.CreateChain(line.data(), count, 2 * line.front() - line[1], 2 * line.back() - line[line.size() - 2]);
    }
    Attach(shape);
}

} // namespace Tervallo::inline Engine
