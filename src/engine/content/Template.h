// An authored tree of nodes that can be instantiated any number of times.
#pragma once

#include "engine/base/Json.h"
#include "engine/scene/Node.h"

namespace Tervallo::inline Engine {

class ContentLibrary;

class Blueprint {
public:
    Blueprint(ContentLibrary& library, std::string name, Json description);

    /// A copy that never joins the scene. Building it checks the file; its settings can be read.
    [[nodiscard]] const Node& Prototype() const { return *m_prototype; }

    /// A new copy under `parent`. Its creation steps have run when this returns.
    Node& Instantiate(Node* parent = nullptr) const;
    /// The same at the top of the hierarchy, with the pose in place before the creation steps run.
    Node& Instantiate(Vec3 position, Quat rotation) const;

private:
    [[nodiscard]] std::unique_ptr<Node> Build() const;

    ContentLibrary& m_library;
    std::string m_name;
    Json m_description;
    std::unique_ptr<Node> m_prototype;
};

/// A setting that names a template whose root carries a T. Using an empty one throws.
template <class T>
class Template {
public:
    Template() = default;
    explicit Template(const Blueprint& blueprint) : m_blueprint(&blueprint) {}

    explicit operator bool() const { return m_blueprint != nullptr; }
    bool operator==(const Template&) const = default;
    /// Lets a template be the key of a map. The order differs from run to run.
    bool operator<(const Template& other) const { return std::less()(m_blueprint, other.m_blueprint); }

    /// The prototype's component, to read its settings.
    const T* operator->() const { return &RootOf(Source().Prototype()); }

    T& Instantiate(Node* parent = nullptr) const { return RootOf(Source().Instantiate(parent)); }
    T& Instantiate(Vec3 position, Quat rotation) const { return RootOf(Source().Instantiate(position, rotation)); }

private:
    [[nodiscard]] const Blueprint& Source() const {
        if (!m_blueprint) {
            ThrowEmptyHandle(typeid(Template));
        }
        return *m_blueprint;
    }

    static auto& RootOf(auto& node) {
        if constexpr (std::same_as<T, Node>) {
            return node;
        } else {
            return node.template Require<T>();
        }
    }

    const Blueprint* m_blueprint = nullptr;
};

} // namespace Tervallo::inline Engine
