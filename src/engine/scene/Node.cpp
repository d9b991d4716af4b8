/*
 * Keeps a tree of nodes consistent while they move, switch on and off, and change parents. Local
 * poses are what is stored; world matrices are derived on demand and marked stale down the branch.
 * Activity also spreads from parent to child, and RefreshActivity turns the changed flags into
 * component callbacks. SetParent joins the two: it saves the world pose, rehangs the node,
 * restores the pose and then refreshes activity.
 */
#include "engine/scene/Node.h"

#include "engine/base/Text.h"
#include "engine/scene/Scene.h"

#include <fmt/core.h>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <stdexcept>

namespace Tervallo::inline Engine {
namespace {

/// An axis that is scaled to nothing has no inverse; along it, everything maps to 0.
Vec3 DivideOrZero(Vec3 value, Vec3 divisor) {
    for (int axis = 0; axis < 3; ++axis) {
        value[axis] = divisor[axis] != 0 ? value[axis] / divisor[axis] : 0;
    }
    return value;
}

Vec3 WorldScale(const Node* node) {
    return node ? node->LocalScale() * WorldScale(node->Parent()) : Vec3(1);
}

} // namespace

std::string_view Node::Layer() const {
    if (!m_layer.empty()) {
        return m_layer;
    }
    return m_parent ? m_parent->Layer() : "world";
}

void Node::SetActive(bool isActive) {
    m_isActiveSelf = isActive;
    RefreshActivity();
}

// Hides the scene's root, so top-level nodes report null. The pose methods test this before using
// m_parent, which keeps the root out of their sums.
Node* Node::Parent() const {
    return m_parent && !m_parent->m_isSceneRoot ? m_parent : nullptr;
}

// Looks at direct children only; of several with the same name, the first wins.
Node* Node::FindChild(std::string_view name) const {
    const auto found = std::ranges::find(m_children, name, &Node::m_name);
    return found == m_children.end() ? nullptr : found->get();
}

void Node::SetParent(Node* parent) {
    if (parent == Parent() || m_isDestroyed) {
        return;
    }
    // Starting at the new parent itself also rejects hanging a node below itself, before anything
    // has changed.
    for (const Node* above = parent; above; above = above->m_parent) {
        if (above == this) {
            throw std::logic_error(fmt::format("\"{}\" cannot hang below itself", m_name));
        }
    }
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    // Must come before the move, while WorldScale still sees the old parent. A world scale of 6
    // under a parent of world scale 2 becomes a local 3.
    m_localScale = DivideOrZero(WorldScale(this), WorldScale(parent));
    (parent ? *parent : *Scene::Current().m_root).Attach(Detach());
    SetPose(position, rotation);
    NotifyParentChanged();
    RefreshActivity();
}

void Node::Destroy() {
    Scene::Current().m_toDestroy.emplace_back(this);
}

void Node::DestroyNow() {
    Scene::Current().DestroyNow(*this);
}

void Node::SetLocalPosition(Vec3 position) {
    m_localPosition = position;
    NotifyMoved();
}

void Node::SetLocalRotation(Quat rotation) {
    m_localRotation = rotation;
    NotifyMoved();
}

void Node::SetLocalScale(Vec3 scale) {
    m_localScale = scale;
    NotifyMoved();
}

Quat Node::Rotation() const {
    return Parent() ? m_parent->Rotation() * m_localRotation : m_localRotation;
}

const Mat4& Node::WorldMatrix() const {
    if (m_isWorldMatrixStale) {
        const Mat4 local = ComposeMatrix(m_localPosition, m_localRotation, m_localScale);
        m_worldMatrix = Parent() ? m_parent->WorldMatrix() * local : local;
        m_isWorldMatrixStale = false;
    }
    return m_worldMatrix;
}

void Node::SetPosition(Vec3 position) {
    SetLocalPosition(Parent() ? m_parent->ToLocal(position) : position);
}

void Node::SetRotation(Quat rotation) {
    // The conjugate is the inverse only for a unit quaternion, so rotations must stay normalised,
    // as Rotate sees to.
    SetLocalRotation(Parent() ? glm::conjugate(m_parent->Rotation()) * rotation : rotation);
}

void Node::SetPose(Vec3 position, Quat rotation) {
    // Written directly, so that the components hear of one move, from SetRotation, rather than
    // two.
    m_localPosition = Parent() ? m_parent->ToLocal(position) : position;
    SetRotation(rotation);
}

void Node::Rotate(Vec3 localAxis, float degrees) {
    SetLocalRotation(glm::normalize(m_localRotation * RotationAbout(localAxis, degrees)));
}

// Undoes the transforms from the top of the hierarchy down: the parent's first, then this node's
// position, rotation and scale. For an unrotated top-level node at x = 4 with scale 2, world x =
// 10 gives (10 - 4) / 2 = 3.
Vec3 Node::ToLocal(Vec3 worldPoint) const {
    const Vec3 inParent = Parent() ? m_parent->ToLocal(worldPoint) : worldPoint;
    return DivideOrZero(glm::conjugate(m_localRotation) * (inParent - m_localPosition), m_localScale);
}

Component& Node::Add(std::unique_ptr<Component> component) {
    Component& added = *m_components.emplace_back(std::move(component));
    added.m_node = this;
    // On an inactive node, creation waits until RefreshActivity switches the node on.
    if (m_isActive) {
        added.Create();
        added.RefreshLiveness();
    }
    return added;
}

std::vector<Component*> Node::CollectComponents(bool includeInactive) const {
    std::vector<Component*> components;
    CollectComponents(includeInactive, components);
    return components;
}

void Node::CollectComponents(bool includeInactive, std::vector<Component*>& components) const {
    for (const auto& component : m_components) {
        components.push_back(component.get());
    }
    for (const auto& child : m_children) {
        // Tests the child's own switch, not m_isActive, so a search that starts inside an inactive
        // branch still finds components.
        if (includeInactive || child->m_isActiveSelf) {
            child->CollectComponents(includeInactive, components);
        }
    }
}

void Node::ThrowMissingComponent(const std::type_info& type) const {
    throw std::runtime_error(fmt::format("\"{}\" has no {}", m_name, TypeName(type)));
}

Node& Node::Attach(std::unique_ptr<Node> child) {
    child->m_parent = this;
    return *m_children.emplace_back(std::move(child));
}

std::unique_ptr<Node> Node::Detach() {
    auto& siblings = std::exchange(m_parent, nullptr)->m_children;
    const auto place = std::ranges::find(siblings, this, &std::unique_ptr<Node>::get);
    // Ownership is taken out before the erase, which would otherwise delete this node. Needs a
    // parent.
    std::unique_ptr<Node> self = std::move(*place);
    siblings.erase(place);
    return self;
}

void Node::RefreshActivity() {
    if (m_isActive == ShouldBeActive()) {
        return;
    }
    // The flags of the whole branch are settled before any callback runs, and the callbacks may switch other
    // branches: each call works on its own stretch of one shared stack, which spares it an allocation.
    std::vector<Component*>& affected = Scene::Current().m_switching;
    const std::size_t first = affected.size();
    SpreadActivity(affected);
    const std::size_t end = affected.size();

    if (m_isActive) {
        const auto branch = std::span(affected).subspan(first);
        // Sorting matters only while something is still to be created. Being stable, it keeps
        // hierarchy order among equals: orders 0, -5, 0 run as -5, 0, 0.
        if (!std::ranges::all_of(branch, &Component::m_isCreated)) {
            std::ranges::stable_sort(branch, {}, &Component::ExecutionOrder);
        }
        // The whole branch is created before any of it is enabled. Indexing, unlike the span,
        // survives a nested call that makes the shared vector grow.
        for (std::size_t i = first; i < end; ++i) {
            affected[i]->Create();
        }
    }
    for (std::size_t i = first; i < end; ++i) {
        // Flags are read afresh, since an earlier callback may have switched the node again.
        // Disabling just the component does not stop its routines.
        if (!affected[i]->GetNode().m_isActive) {
            affected[i]->StopAllRoutines();
        }
        affected[i]->RefreshLiveness();
    }
    affected.resize(first);
}

bool Node::ShouldBeActive() const {
    return m_isActiveSelf && m_parent && m_parent->m_isActive;
}

// The node flips before its children compare themselves with it. A child switched off by itself
// stays as it was, which ends the descent there.
void Node::SpreadActivity(std::vector<Component*>& affected) {
    if (m_isActive == ShouldBeActive()) {
        return;
    }
    m_isActive = !m_isActive;
    for (const auto& component : m_components) {
        affected.push_back(component.get());
    }
    for (const auto& child : m_children) {
        child->SpreadActivity(affected);
    }
}

void Node::NotifyMoved() {
    m_isWorldMatrixStale = true;
    // Children go first, so everything below is already stale when this node's own components hear
    // of the move.
    for (const auto& child : m_children) {
        child->NotifyMoved();
    }
    for (const auto& component : m_components) {
        component->OnMoved();
    }
}

void Node::NotifyParentChanged() {
    for (const auto& component : m_components) {
        component->OnParentChanged();
    }
    for (const auto& child : m_children) {
        child->NotifyParentChanged();
    }
}

// Only sets flags and retires the branch; no component callback runs and nothing is freed here.
void Node::RetireAll() {
    m_isDestroyed = true;
    m_isActive = false;
    Retire();
    for (const auto& component : m_components) {
        component->Retire();
    }
    for (const auto& child : m_children) {
        child->RetireAll();
    }
}

} // namespace Tervallo::inline Engine
