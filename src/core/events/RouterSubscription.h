// Registrations with the event router. They end when disposed or destroyed.
#pragma once

#include "core/events/EventHandler.h"

namespace Tervallo::Core {

class EventRouter;

class [[nodiscard]] RouterSubscription {
public:
    /// Which of the router's registries holds the handler.
    enum class SubscriptionType { All, Type, Values, String };

    /// The router must outlive the subscription.
    RouterSubscription(EventRouter& in_router, const EventHandler& in_handler, std::vector<EventValue> in_enums);
    RouterSubscription(RouterSubscription&& in_other) noexcept;
    RouterSubscription& operator=(RouterSubscription&&) = delete;
    ~RouterSubscription() { Dispose(); }

    void Dispose();

private:
    SubscriptionType m_subscriptionType;
    EventRouter* m_router; ///< Null once disposed.
    EventHandler m_handler;
    std::type_index m_type = typeid(void);
    std::vector<EventValue> m_enums;
    std::vector<std::string> m_strings;
};

inline namespace RouterSubscriptionEventRouterExtensions {

inline RouterSubscription Subscribe(EventRouter& in_eventRouter, const EventHandler& in_handler,
                                    std::vector<EventValue> in_values) {
    return {in_eventRouter, in_handler, std::move(in_values)};
}

} // namespace RouterSubscriptionEventRouterExtensions

/// All that one component listens to on the global router:
///
///     m_eventSubscriptions.SubscribeIfEmpty({
///         Core::On<&Effects::OnLanding>(this, EnumGameEvent::CarWheelHitGround),
///         Core::On<&Effects::OnRaceChange>(this, EnumGameEvent::OnGameStart, EnumGameEvent::OnGameOver),
///     });
class RouterSubscriptionList {
public:
    struct Request {
        EventHandler handler;
        std::vector<EventValue> values;
    };

    /// Makes one subscription a value, unless the list is listening already.
    void SubscribeIfEmpty(const std::vector<Request>& in_requests);
    /// Makes one subscription a value, after those that the list holds.
    void Subscribe(const std::vector<Request>& in_requests);
    void DisposeAll();

private:
    std::vector<RouterSubscription> m_subscriptions;
};

template <auto Method, class Receiver, Enumeration... Enums>
[[nodiscard]] RouterSubscriptionList::Request On(Receiver* in_receiver, Enums... in_values) {
    return {EventHandler::Of<Method>(in_receiver), {EventValue(in_values)...}};
}

} // namespace Tervallo::Core
