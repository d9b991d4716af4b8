// An object of the scene: a name, a place in the hierarchy, a pose, and the components that give it behaviour.
// A node owns its components and its children; everything else refers to them through handles.
#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Tervallo::inline Engine {

class Node final : public Tracked {
public:
    /// A node outside any scene. Scene::CreateNode and templates make the ones that take part in the game.
    explicit Node(std::string name) : m_name(std::move(name)) {}

    [[nodiscard]] const std::string& Name() const { return m_name; }
    /// What contacts call this node. Children do not inherit it.
    [[nodiscard]] const std::string& Tag() const { return m_tag; }
    /// Which cameras and lights concern this node: its own layer, else its parent's, else "world".
    [[nodiscard]] std::string_view Layer() const;
    void SetLayer(std::string layer) { m_layer = std::move(layer); }

    /// In the scene, switched on, and below active nodes only.
    [[nodiscard]] bool IsActive() const { return m_isActive; }
    [[nodiscard]] bool IsActiveSelf() const { return m_isActiveSelf; }
    void SetActive(bool isActive);

    /// Null at the top of the hierarchy.
    [[nodiscard]] Node* Parent() const;
    [[nodiscard]] std::span<const std::unique_ptr<Node>> Children() const { return m_children; }
    [[nodiscard]] Node* FindChild(std::string_view name) const;
    /// Becomes the last child of `parent` (top-level for null), keeping its pose in the world.
    void SetParent(Node* parent);

    /// Destroys this node and all below it at the end of the frame.
    void Destroy();
    /// The same at once. Handles empty now; the memory lasts to the end of the frame, for callers up the stack.
    void DestroyNow();

    [[nodiscard]] Vec3 LocalPosition() const { return m_localPosition; }
    [[nodiscard]] Quat LocalRotation() const { return m_localRotation; }
    [[nodiscard]] Vec3 LocalScale() const { return m_localScale; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalScale(Vec3 scale);

    [[nodiscard]] Vec3 Position() const { return WorldMatrix()[3]; }
    [[nodiscard]] Quat Rotation() const;
    [[nodiscard]] const Mat4& WorldMatrix() const;
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetPose(Vec3 position, Quat rotation);
    /// Adds to the position in the world.
    void Translate(Vec3 offset) { SetPosition(Position() + offset); }
    /// Turns about one of the node's own axes.
    void Rotate(Vec3 localAxis, float degrees);
    [[nodiscard]] Vec3 ToWorld(Vec3 localPoint) const { return WorldMatrix() * Vec4(localPoint, 1); }
    [[nodiscard]] Vec3 ToLocal(Vec3 worldPoint) const;

    [[nodiscard]] std::span<const std::unique_ptr<Component>> Components() const { return m_components; }

    /// On an active node the new component is created at once.
    template <std::derived_from<Component> T>
    T& Add() {
        return static_cast<T&>(Add(std::make_unique<T>()));
    }
    Component& Add(std::unique_ptr<Component> component);

    /// The node's first component of that class or interface, or null.
    template <class T>
    [[nodiscard]] T* Get() const {
        for (const auto& component : m_components) {
            if (auto* match = dynamic_cast<T*>(component.get())) {
                return match;
            }
        }
        return nullptr;
    }

    /// The same, but throws when there is none.
    template <class T>
    [[nodiscard]] T& Require() const {
        T* component = Get<T>();
        if (!component) {
            ThrowMissingComponent(typeid(T));
        }
        return *component;
    }

    /// The nearest one on this node or above it, or null.
    template <class T>
    [[nodiscard]] T* GetUpwards() const {
        T* component = Get<T>();
        return component || !m_parent ? component : m_parent->GetUpwards<T>();
    }

    /// All on this node and below it, in hierarchy order. Branches that are switched off are left out unless asked for.
    template <class T>
    [[nodiscard]] std::vector<Handle<T>> GetDownwards(bool includeInactive = false) const {
        std::vector<Handle<T>> matches;
        for (Component* component : CollectComponents(includeInactive)) {
            if (auto* match = dynamic_cast<T*>(component)) {
                matches.emplace_back(*match, *component);
            }
        }
        return matches;
    }

private:
    friend class Scene;
    friend class TreeBuilder;

    [[nodiscard]] std::vector<Component*> CollectComponents(bool includeInactive) const;
    void CollectComponents(bool includeInactive, std::vector<Component*>& components) const;
    [[noreturn]] void ThrowMissingComponent(const std::type_info& type) const;

    Node& Attach(std::unique_ptr<Node> child);
    std::unique_ptr<Node> Detach();
    void RefreshActivity();
    [[nodiscard]] bool ShouldBeActive() const;
    void SpreadActivity(std::vector<Component*>& affected);
    void NotifyMoved();
    void NotifyParentChanged();
    void RetireAll();

    std::string m_name;
    std::string m_tag;
    std::string m_layer;
    Node* m_parent = nullptr;
    std::vector<std::unique_ptr<Node>> m_children;
    std::vector<std::unique_ptr<Component>> m_components;

    Vec3 m_localPosition;
    Quat m_localRotation;
    Vec3 m_localScale{1};
    mutable Mat4 m_worldMatrix;
    mutable bool m_isWorldMatrixStale = true;

    bool m_isActiveSelf = true;
    bool m_isActive = false;
    bool m_isSceneRoot = false;
    bool m_isDestroyed = false;
};

} // namespace Tervallo::inline Engine
