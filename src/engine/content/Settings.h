// How a component, an asset or a record gets its values from content. It names each setting once:
//
//     void Coin::Declare(Settings& settings) {
//         settings.Optional("value", m_value);   // the member's initialiser is the default
//         settings.Required("pivot", m_pivot);
//         settings.Check(m_value > 0, "value", "must be positive");
//         settings.Offer("Collect", {this, &Coin::Collect});
//     }
//
// A member may be: bool, int, float, std::string, Vec2, Vec3, Color, Curve, a named enumeration, a Handle to a node
// or a component, a pointer to an Asset, a Template, an Action, a record (any class with Declare), or a std::vector
// or std::optional of one of these. Another type joins in with an overload of Read in its own namespace.
#pragma once

#include "engine/base/EnumNames.h"
#include "engine/content/Action.h"
#include "engine/content/Asset.h"
#include "engine/content/Template.h"
#include "engine/math/Color.h"
#include "engine/math/Curve.h"

#include <glm/vector_relational.hpp>

namespace Tervallo::inline Engine {

class TreeBuilder;

/// One value of a content file, and what is needed to make sense of it.
class Setting {
public:
    /// Whose settings are being read. Assets have neither a node nor a builder.
    struct Owner {
        ContentLibrary& library;
        const std::type_info& type;
        Node* node = nullptr;
        TreeBuilder* builder = nullptr;
    };

    Setting(const Json& value, const Owner& owner, std::string_view key = {})
        : m_value(value), m_owner(owner), m_key(key) {}

    [[nodiscard]] const Json& Value() const { return m_value; }
    [[nodiscard]] const Owner& GetOwner() const { return m_owner; }
    /// A value nested in this one.
    [[nodiscard]] Setting Inner(const Json& value) const { return {value, m_owner, m_key}; }

    /// Stops the load: "file:line: Class on Node, key: problem".
    [[noreturn]] void Fail(std::string_view problem) const;
    void Expect(bool condition, std::string_view problem) const {
        if (!condition) {
            Fail(problem);
        }
    }

    [[nodiscard]] const std::string& Text() const;
    [[nodiscard]] const Json::Array& Elements() const;
    /// The node that this path names, or the children that "Path/*" or "Prefix*" names.
    [[nodiscard]] Node& FindNode() const;
    [[nodiscard]] std::vector<Node*> FindNodes() const;
    [[nodiscard]] const Blueprint& FindBlueprint() const;
    [[nodiscard]] Asset& FindAsset(const std::type_info& type, std::unique_ptr<Asset> (*make)()) const;
    [[nodiscard]] Asset& FindAsset(const std::type_info& type,
                                   std::unique_ptr<Asset> (*load)(const ContentLibrary&, const std::string&)) const;

    template <class T>
    [[nodiscard]] Handle<T> HandleOn(Node& node) const {
        if constexpr (std::same_as<T, Node>) {
            return &node;
        } else {
            T* component = node.Get<T>();
            if (!component) {
                Fail("\"" + node.Name() + "\" has no " + TypeName(typeid(T)));
            }
            return component;
        }
    }

private:
    const Json& m_value;
    const Owner& m_owner;
    std::string_view m_key;
};

/// The members of one JSON object, as a Declare function sees them.
class Settings {
public:
    explicit Settings(const Setting& object);

    template <class T>
    void Optional(std::string_view key, T& member) {
        if (const Json* value = Take(key)) {
            Read(Setting(*value, m_object.GetOwner(), key), member);
        }
    }

    /// Optional, and stops the load when it is below zero, or any part of it is: a price, an amount of coins, a
    /// length or a damping that would run backwards.
    template <class T>
    void OptionalNotNegative(std::string_view key, T& member) {
        Optional(key, member);
        if constexpr (requires { T::length(); }) {
            Check(glm::all(glm::greaterThanEqual(member, T(0))), key, "must not be negative");
        } else {
            Check(member >= T(0), key, "must not be negative");
        }
    }

    template <class T>
    void Required(std::string_view key, T& member) {
        Check(Has(key), key, "is missing");
        Optional(key, member);
    }

    /// May also be one number, for all its parts: a uniform scale, or a range that is one value. Elsewhere one
    /// number for a vector is a slip, such as a position of (16, 16, 16).
    template <class Vector>
    void OptionalUniform(std::string_view key, Vector& member) {
        if (const Json* value = Take(key)) {
            ReadUniform(Setting(*value, m_object.GetOwner(), key), member);
        }
    }

    [[nodiscard]] bool Has(std::string_view key) const;
    /// Stops the load unless the condition holds.
    void Check(bool condition, std::string_view key, std::string_view problem) const;
    /// Lets content bind an Action to `action`.
    void Offer(std::string_view name, Callback<> action);

    /// Stops the load at the first key that nothing has asked for. The loader calls it after Declare.
    void RejectUnknownKeys() const;

private:
    const Json* Take(std::string_view key);

    Setting m_object;
    std::vector<bool> m_isTaken;
};

void Read(const Setting& setting, bool& value);
void Read(const Setting& setting, int& value);
void Read(const Setting& setting, float& value);
void Read(const Setting& setting, std::string& value);
/// [x, y].
void Read(const Setting& setting, Vec2& value);
/// [x, y, z], or [x, y] with z = 0.
void Read(const Setting& setting, Vec3& value);
/// As a vector, or one number for all its parts.
void ReadUniform(const Setting& setting, Vec2& value);
void ReadUniform(const Setting& setting, Vec3& value);
template <class Vector>
void ReadUniform(const Setting& setting, std::optional<Vector>& value) {
    ReadUniform(setting, value.emplace());
}
/// Degrees about z, or [x, y, z] as for RotationFromEuler.
void Read(const Setting& setting, Quat& value);
void Read(const Setting& setting, Color& value);
void Read(const Setting& setting, Curve& value);
void Read(const Setting& setting, Action& value);

template <NamedEnum Enum>
void Read(const Setting& setting, Enum& value) {
    std::string names;
    for (const auto& member : MembersOf(value)) {
        if (member.name == setting.Text()) {
            value = member.value;
            return;
        }
        names.append(" ").append(member.name);
    }
    setting.Fail("\"" + setting.Text() + "\" is not one of:" + names);
}

template <class T>
concept HasSettings = requires(T& record, Settings& settings) {
    record.Declare(settings);
};

template <HasSettings Record>
void Read(const Setting& setting, Record& record) {
    Settings settings(setting);
    record.Declare(settings);
    settings.RejectUnknownKeys();
}

template <class T>
void Read(const Setting& setting, Handle<T>& handle) {
    handle = setting.HandleOn<T>(setting.FindNode());
}

template <class T>
void Read(const Setting& setting, Template<T>& value) {
    const Blueprint& blueprint = setting.FindBlueprint();
    if constexpr (!std::same_as<T, Node>) {
        setting.Expect(blueprint.Prototype().Get<T>(), "the template's root has no " + TypeName(typeid(T)));
    }
    value = Template<T>(blueprint);
}

template <std::derived_from<Asset> T>
void Read(const Setting& setting, T*& asset) {
    using Type = std::remove_const_t<T>;
    if constexpr (requires { &Type::Load; }) {
        const auto load = [](const ContentLibrary& library, const std::string& name) -> std::unique_ptr<Asset> {
            return Type::Load(library, name);
        };
        asset = &static_cast<Type&>(setting.FindAsset(typeid(Type), load));
    } else {
        const auto make = []() -> std::unique_ptr<Asset> { return std::make_unique<Type>(); };
        asset = &static_cast<Type&>(setting.FindAsset(typeid(Type), make));
    }
}

template <class T>
void Read(const Setting& setting, std::optional<T>& value) {
    Read(setting, value.emplace());
}

template <class T>
void Read(const Setting& setting, std::vector<T>& values) {
    values.clear();
    values.reserve(setting.Elements().size());
    for (const Json& element : setting.Elements()) {
        Read(setting.Inner(element), values.emplace_back());
    }
}

/// A list of paths, each of which may end in "*".
template <class T>
void Read(const Setting& setting, std::vector<Handle<T>>& handles) {
    handles.clear();
    for (const Json& element : setting.Elements()) {
        const Setting path = setting.Inner(element);
        for (Node* node : path.FindNodes()) {
            handles.push_back(path.HandleOn<T>(*node));
        }
    }
}

/// Reads a record, or a pointer to an asset, from a value that belongs to no node.
template <class T>
[[nodiscard]] T ReadContent(ContentLibrary& library, const Json& value) {
    T result{};
    const Setting::Owner owner{library, typeid(T)};
    Read(Setting(value, owner), result);
    return result;
}

} // namespace Tervallo::inline Engine
