// A shape that collides, or a trigger that only reports what enters it, while the component is live. It belongs to
// the nearest Body on its node or above; without one it is static. Its tag is its node's.
//
// Settings of every collider: trigger (false), material (a PhysicsMaterial), group (0; colliders that share a group
// other than 0 pass through each other).
#pragma once

#include "engine/physics/ContactListener.h"
#include "engine/physics/Mount.h"
#include "engine/scene/Component.h"

#include <glm/ext/matrix_float3x2.hpp>

#include <optional>
#include <span>
#include <vector>

class b2Fixture;
class b2Shape;

namespace Tervallo::inline Engine {

class Body;
class PhysicsMaterial;

class Collider : public Component {
public:
    void Declare(Settings& settings) override;

    [[nodiscard]] bool IsTrigger() const { return m_isTrigger; }
    [[nodiscard]] Body* GetBody() const;
    [[nodiscard]] PhysicsMaterial* GetMaterial() const { return m_material; }
    void SetMaterial(PhysicsMaterial* material) { m_material = material; }

    /// Live, and on no body or on one that is simulated, since before the last step.
    [[nodiscard]] bool IsSimulated() const { return m_fixture != nullptr; }
    /// The tag of its body's node, or its own when it has no body.
    [[nodiscard]] const std::string& ObjectTag() const;
    [[nodiscard]] std::span<const Handle<ContactListener>> Listeners() const { return m_listeners; }
    [[nodiscard]] static Collider& Of(b2Fixture& fixture);

protected:
    /// From the node's space into that of the body that carries the shape.
    using Placement = glm::mat3x2;

    /// Calls Attach with the shape, unless the node's scale leaves nothing of it.
    virtual void BuildShape(const Placement& placement) = 0;
    void Attach(const b2Shape& shape);
    void AttachPolygon(std::span<const Vec2> points, const Placement& placement);
    void Reshape();

private:
    friend class Body;
    friend class PhysicsWorld;

    void OnEnable() override;
    void OnDisable() override;
    void OnMoved() override;
    void OnParentChanged() override { MarkStale(); }

    void MarkStale();
    void FollowNode();
    void BuildFixture();
    void DestroyFixture();
    void FindListeners();
    [[nodiscard]] Mount* Carrier();

    bool m_isTrigger = false;
    PhysicsMaterial* m_material = nullptr;
    int m_group = 0;

    // While it is live:
    PhysicsWorld* m_world = nullptr;
    bool m_isStale = false;
    Handle<Body> m_body;
    std::optional<Mount> m_ownMount; ///< Where there is no body.
    Placement m_placement{};
    b2Fixture* m_fixture = nullptr;
    std::vector<Handle<ContactListener>> m_listeners;
};

/// Settings: size, offset.
class BoxCollider final : public Collider {
public:
    void Declare(Settings& settings) override;

private:
    void BuildShape(const Placement& placement) override;

    Vec2 m_size{1};
    Vec2 m_offset;
};

/// Around its node. Settings: radius.
class CircleCollider final : public Collider {
public:
    void Declare(Settings& settings) override;

private:
    void BuildShape(const Placement& placement) override;

    float m_radius = 0.5F;
};

/// Settings: points (3 to 8, convex).
class PolygonCollider final : public Collider {
public:
    void Declare(Settings& settings) override;

private:
    void BuildShape(const Placement& placement) override { AttachPolygon(m_points, placement); }

    std::vector<Vec2> m_points;
};

/// A one-sided line of ground. Its points run the way the car drives, with the solid side on their right hand.
/// An open line is taken to go straight on at both ends, as it does where it joins the next.
/// Settings: points, loop.
class ChainCollider final : public Collider {
public:
    void Declare(Settings& settings) override;

    /// Throws std::invalid_argument for a line that the physics would refuse.
    void SetPoints(std::vector<Vec2> points, bool isLoop);

private:
    void BuildShape(const Placement& placement) override;

    std::vector<Vec2> m_points;
    bool m_isLoop = false;
};

} // namespace Tervallo::inline Engine
