// Weak references. A Handle never owns its object and reads as empty once the object is gone, so a stale
// reference is a logged error instead of a crash.
#pragma once

#include <concepts>
#include <cstdint>
#include <typeinfo>
#include <vector>

namespace Tervallo::inline Engine {

/// A slot in the process-wide table of living objects, and the generation that the slot had when it was taken.
class Lifetime {
public:
    [[nodiscard]] bool IsAlive() const { return m_generation != 0 && s_generations[m_index] == m_generation; }
    bool operator==(const Lifetime&) const = default;

private:
    friend class Tracked;
    static std::vector<std::uint32_t> s_generations;
    static std::vector<std::uint32_t> s_freeSlots;

    std::uint32_t m_index = 0;
    std::uint32_t m_generation = 0;
};

/// Base of everything that a Handle can refer to.
class Tracked {
public:
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;

    [[nodiscard]] Lifetime GetLifetime() const { return m_lifetime; }

protected:
    Tracked();
    ~Tracked() { Retire(); }

    /// Empties every handle now, ahead of the destructor.
    void Retire();

private:
    Lifetime m_lifetime;
};

[[noreturn]] void ThrowEmptyHandle(const std::type_info& pointerType);

template <class Derived, class Base>
concept UpcastsTo = !std::same_as<Derived, Base> && std::convertible_to<Derived*, Base*>;

template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* object) : m_object(object), m_lifetime(object ? object->GetLifetime() : Lifetime{}) {}
    template <UpcastsTo<T> Derived>
    Handle(const Handle<Derived>& other) : m_object(other.Get()), m_lifetime(other.GetLifetime()) {}
    /// A handle to an interface of `owner`.
    Handle(T& facet, const Tracked& owner) : m_object(&facet), m_lifetime(owner.GetLifetime()) {}

    /// The object, or null when there is none any more.
    [[nodiscard]] T* Get() const { return m_lifetime.IsAlive() ? m_object : nullptr; }
    [[nodiscard]] Lifetime GetLifetime() const { return m_lifetime; }
    explicit operator bool() const { return m_lifetime.IsAlive(); }

    /// These two throw when the handle is empty.
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!m_lifetime.IsAlive()) {
            ThrowEmptyHandle(typeid(T*));
        }
        return *m_object;
    }

    bool operator==(const Handle& other) const { return Get() == other.Get(); }

private:
    T* m_object = nullptr;
    Lifetime m_lifetime;
};

} // namespace Tervallo::inline Engine
