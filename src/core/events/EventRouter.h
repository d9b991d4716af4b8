// The game's event bus: gameplay publishes what happened, and sounds, effects and pages listen.
//
//     Core::EventRouter::Global().RouteEvent(EnumGameEvent::OnUpdateUIScore, score);
//
// Delivery is synchronous and goes to the handlers that were registered when it began, in the order of registration.
// An error in one handler is logged and does not keep the event from the others.
#pragma once

#include "core/events/RouterSubscription.h"

#include <span>
#include <unordered_map>

namespace Tervallo::Core {

class EventRouter {
public:
    using Handler0 = EventHandlerTaking<>;
    using Handler1 = EventHandlerTaking<EventValue>;
    using Handler2 = EventHandlerTaking<EventValue, const EventData&>;
    using HandlerString1 = EventHandlerTaking<const std::string&>;
    using HandlerString2 = EventHandlerTaking<const std::string&, const EventData&>;

    [[nodiscard]] static EventRouter& Global();

    void RouteEvent(EventValue in_enum, const EventData& in_data = {});

    /// A handler that is already registered for a value gets a warning, and is still called once.
    void AddHandlerForValues(const EventHandler& in_handler, std::span<const EventValue> in_enums);
    void RemoveHandlerForEnums(const EventHandler& in_handler, std::span<const EventValue> in_enums);
    void RemoveHandlerForType(const EventHandler& in_handler, std::type_index in_forType);
    void RemoveHandlerForStrings(const EventHandler& in_handler, std::span<const std::string> in_strings);
    void RemoveHandlerForAll(const EventHandler& in_handler);

private:
    using HandlerList = std::vector<EventHandler>;
    struct RemovalData {
        EventHandler handlerToRemove;
        HandlerList* delegateList;
    };

    void Callhandlers(const HandlerList* in_handlersList, EventValue in_enum, const EventData& in_data);
    void RemoveDelegate(HandlerList* in_handlersList, const EventHandler& in_handler);
    /// Keeps a handler that was removed and added again within one delivery. False when no removal was waiting.
    bool CancelRemoval(const HandlerList& in_handlersList, const EventHandler& in_handler);
    void EmptyRemovalList();

    std::unordered_map<EventValue, HandlerList, EventValue::Hash> m_enumHandlers;
    std::unordered_map<std::type_index, HandlerList> m_typeHandlers;
    std::unordered_map<std::string, HandlerList> m_stringHandlers;
    HandlerList m_everythingHandler;
    int m_handlingDepth = 0;
    std::vector<RemovalData> m_removalList;
};

} // namespace Tervallo::Core
