// An event is a value of any enumeration. Equal numbers of different enumerations are different events.
#pragma once

#include "engine/base/EnumNames.h"

#include <any>
#include <typeindex>

namespace Tervallo::Core {

/// What an event carries, if anything. Read it with std::any_cast.
using EventData = std::any;

template <class T>
concept Enumeration = std::is_enum_v<T>;

class EventValue {
public:
    template <Enumeration Enum>
    EventValue(Enum in_value) : m_type(typeid(Enum)), m_number(static_cast<int>(in_value)), m_nameOf(&NameOf<Enum>) {}

    /// Lets a handler take the enumeration that it listens to. Throws for another one.
    template <Enumeration Enum>
    operator Enum() const {
        if (m_type != typeid(Enum)) {
            throw std::bad_cast();
        }
        return static_cast<Enum>(m_number);
    }

    [[nodiscard]] std::type_index Type() const { return m_type; }
    [[nodiscard]] std::string Name() const { return m_nameOf(m_number); }

    bool operator==(const EventValue& in_other) const {
        return m_number == in_other.m_number && m_type == in_other.m_type;
    }
    template <Enumeration Enum>
    bool operator==(Enum in_value) const {
        return *this == EventValue(in_value);
    }

    struct Hash {
        std::size_t operator()(const EventValue& in_value) const { return std::hash<int>()(in_value.m_number); }
    };

private:
    template <class Enum>
    static std::string NameOf(int in_number) {
        if constexpr (NamedEnum<Enum>) {
            return std::string(EnumName(static_cast<Enum>(in_number)));
        } else {
            return std::to_string(in_number);
        }
    }

    std::type_index m_type;
    int m_number;
    std::string (*m_nameOf)(int);
};

} // namespace Tervallo::Core
