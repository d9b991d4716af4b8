// The component classes that content may name. A class goes by its own name, without namespaces.
#pragma once

#include "engine/base/Text.h"
#include "engine/scene/Component.h"

#include <map>

namespace Tervallo::inline Engine {

class ComponentTypes {
public:
    template <std::derived_from<Component>... Types>
    void Add() {
        (m_factories.emplace(TypeName(typeid(Types)), &Make<Types>), ...);
    }

    /// Null when no class has that name.
    [[nodiscard]] std::unique_ptr<Component> Create(std::string_view name) const {
        const auto found = m_factories.find(name);
        return found == m_factories.end() ? nullptr : found->second();
    }

private:
    template <class T>
    static std::unique_ptr<Component> Make() {
        return std::make_unique<T>();
    }

    std::map<std::string, std::unique_ptr<Component> (*)(), std::less<>> m_factories;
};

} // namespace Tervallo::inline Engine
