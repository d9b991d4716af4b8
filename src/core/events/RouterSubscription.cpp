/*
 * Ties a handler's registration with the event router to the lifetime of an object. Construction
 * registers, and Dispose, which the destructor also calls, removes the same handler for the same
 * values. The list builds such objects on the global router and ends them by clearing.
 */
#include "core/events/RouterSubscription.h"

#include "core/events/EventRouter.h"

#include <utility>

namespace Tervallo::Core {

RouterSubscription::RouterSubscription(EventRouter& in_router, const EventHandler& in_handler,
                                       std::vector<EventValue> in_enums)
    : m_subscriptionType(SubscriptionType::Values), m_router(&in_router), m_handler(in_handler),
      m_enums(std::move(in_enums)) {
    // Passes the members, because in_enums has been moved from by now.
    m_router->AddHandlerForValues(m_handler, m_enums);
}

// Leaves the source without a router, so that its destructor removes nothing and the registration
// survives the move.
RouterSubscription::RouterSubscription(RouterSubscription&& in_other) noexcept
    : m_subscriptionType(in_other.m_subscriptionType), m_router(std::exchange(in_other.m_router, nullptr)),
      m_handler(in_other.m_handler), m_type(in_other.m_type), m_enums(std::move(in_other.m_enums)),
      m_strings(std::move(in_other.m_strings)) {}

void RouterSubscription::Dispose() {
    // Emptied before the removal, so a second call, or the destructor after Dispose, finds null
    // and returns.
    EventRouter* router = std::exchange(m_router, nullptr);
    if (!router) {
        return;
    }
    switch (m_subscriptionType) {
    case SubscriptionType::All:
        router->RemoveHandlerForAll(m_handler);
        break;
    case SubscriptionType::Type:
        router->RemoveHandlerForType(m_handler, m_type);
        break;
    case SubscriptionType::Values:
        router->RemoveHandlerForEnums(m_handler, m_enums);
        break;
    case SubscriptionType::String:
        router->RemoveHandlerForStrings(m_handler, m_strings);
        break;
    }
}

void RouterSubscriptionList::SubscribeIfEmpty(const std::vector<Request>& in_requests) {
    if (m_subscriptions.empty()) {
        Subscribe(in_requests);
    }
}

void RouterSubscriptionList::Subscribe(const std::vector<Request>& in_requests) {
    for (const Request& request : in_requests) {
        // A request for two values becomes two subscriptions; one without values adds none, so the
        // list can stay empty.
        for (const EventValue& value : request.values) {
            m_subscriptions.push_back(Core::Subscribe(EventRouter::Global(), request.handler, {value}));
        }
    }
}

void RouterSubscriptionList::DisposeAll() {
    m_subscriptions.clear();
}

} // namespace Tervallo::Core
