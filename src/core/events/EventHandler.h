// A method and its receiver, which is held weakly. A method may take the event as an EventValue or as the enumeration
// itself.
#pragma once

#include "core/events/EventValue.h"
#include "engine/base/Handle.h"

#include <functional>

namespace Tervallo::Core {

/// A handler of any kind.
class EventHandler {
public:
    /// The method takes nothing, the event, or the event and its data.
    template <auto Method, std::derived_from<Tracked> Receiver>
    [[nodiscard]] static EventHandler Of(Receiver* in_receiver) {
        return {in_receiver, typeid(MethodTag<Method>), &Call<Method, Receiver>};
    }

    /// Does nothing once the receiver is gone.
    void operator()(EventValue in_enum, const EventData& in_data) const {
        if (m_receiver && m_call) {
            m_call(*m_receiver, in_enum, in_data);
        }
    }

    [[nodiscard]] std::string MethodName() const;

    /// The same method of the same receiver, alive or not.
    bool operator==(const EventHandler& in_other) const {
        return m_receiver.GetLifetime() == in_other.m_receiver.GetLifetime() && *m_method == *in_other.m_method;
    }

private:
    template <class... Args>
    friend class EventHandlerTaking;

    using Caller = void (*)(Tracked&, EventValue, const EventData&);

    /// Gives each method a type of its own, to compare it by and to name it.
    template <auto Method>
    struct MethodTag {};

    EventHandler(Tracked* in_receiver, const std::type_info& in_method, Caller in_call)
        : m_receiver(in_receiver), m_method(&in_method), m_call(in_call) {}

    template <auto Method, class Receiver>
    static void Call(Tracked& in_receiver, EventValue in_enum, const EventData& in_data) {
        auto& receiver = static_cast<Receiver&>(in_receiver);
        if constexpr (std::invocable<decltype(Method), Receiver&>) {
            std::invoke(Method, receiver);
        } else if constexpr (std::invocable<decltype(Method), Receiver&, EventValue>) {
            std::invoke(Method, receiver, in_enum);
        } else {
            std::invoke(Method, receiver, in_enum, in_data);
        }
    }

    Handle<Tracked> m_receiver;
    const std::type_info* m_method;
    Caller m_call; ///< Null for a handler of named events, which event values pass by.
};

/// A handler of one kind: its method takes these arguments.
template <class... Args>
class EventHandlerTaking final : public EventHandler {
public:
    template <auto Method, std::derived_from<Tracked> Receiver>
    [[nodiscard]] static EventHandlerTaking Of(Receiver* in_receiver) {
        static_assert(std::invocable<decltype(Method), Receiver&, Args...>, "the method is of another kind");
        if constexpr ((std::same_as<Args, const std::string&> || ...)) {
            return EventHandlerTaking({in_receiver, typeid(MethodTag<Method>), nullptr});
        } else {
            return EventHandlerTaking(EventHandler::Of<Method>(in_receiver));
        }
    }

private:
    explicit EventHandlerTaking(const EventHandler& in_handler) : EventHandler(in_handler) {}
};

} // namespace Tervallo::Core
