// Stored callbacks. Each of them may be replaced, cleared or destroyed while it runs.
#pragma once

#include "engine/base/Handle.h"

#include <functional>
#include <memory>

namespace Tervallo::inline Engine {

template <class Function, class Excluded, class... Args>
concept CallableOtherThan = !std::same_as<Function, Excluded> && std::invocable<Function, Args...>;

/// One function, or none. Calling an empty callback does nothing.
template <class... Args>
class Callback {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <CallableOtherThan<Callback, Args...> Function>
    Callback(Function function) : m_function(std::make_shared<Stored>(std::move(function))) {}

    /// Calls `function` only while `receiver` exists. It is a method of the receiver, or a lambda that captures it.
    template <std::derived_from<Tracked> Receiver, class Function>
    Callback(Receiver* receiver, Function function)
        : Callback([handle = Handle<Receiver>(receiver), function = std::move(function)](Args... args) {
              if (!handle) {
                  return;
              }
              if constexpr (std::is_member_function_pointer_v<Function>) {
                  std::invoke(function, *handle, args...);
              } else {
                  function(args...);
              }
          }) {}

    explicit operator bool() const { return m_function != nullptr; }

    void operator()(Args... args) const {
        if (const auto running = m_function) {
            (*running)(args...);
        }
    }

private:
    using Stored = std::function<void(Args...)>;
    std::shared_ptr<const Stored> m_function;
};

/// A notification with any number of receivers, called in the order in which they connected.
template <class... Args>
class Signal {
public:
    /// The connection ends with the receiver, or at Disconnect.
    template <std::derived_from<Tracked> Receiver, class Function>
    void Connect(Receiver* receiver, Function function) {
        std::erase_if(m_connections, [](const Connection& connection) { return !connection.receiver.IsAlive(); });
        m_connections.push_back({receiver->GetLifetime(), Callback<Args...>(receiver, std::move(function))});
    }

    void Disconnect(const Tracked* receiver) {
        std::erase_if(m_connections,
                      [&](const Connection& connection) { return connection.receiver == receiver->GetLifetime(); });
    }

    void operator()(Args... args) const {
        for (const Connection& connection : std::vector(m_connections)) {
            connection.callback(args...);
        }
    }

private:
    struct Connection {
        Lifetime receiver;
        Callback<Args...> callback;
    };
    std::vector<Connection> m_connections;
};

} // namespace Tervallo::inline Engine
