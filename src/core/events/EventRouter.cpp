/*
 * Keeps lists of handlers and delivers events to them. An event passes through the handlers for
 * its value, then those for its enumeration type, then those for everything. Removals go through a
 * shared queue, which is applied at once when no delivery is running and otherwise after a
 * delivery step. Adding a handler consults that queue, so that a pending removal cannot undo a new
 * registration.
 */
#include "core/events/EventRouter.h"

#include "engine/base/Log.h"

#include <algorithm>

namespace Tervallo::Core {
namespace {

// A list stays in its registry once it is there, even when empty, so a queued removal can point to it.
template <class Registry>
typename Registry::mapped_type* ListOf(Registry& in_registry, const typename Registry::key_type& in_key) {
    // Looks up without inserting, so routing or removing an unknown key adds no empty list. The
    // pointer stays valid as the registry grows, because an unordered_map does not move its
    // elements on a rehash.
    const auto found = in_registry.find(in_key);
    return found == in_registry.end() ? nullptr : &found->second;
}

} // namespace

EventRouter& EventRouter::Global() {
    static EventRouter s_global;
    return s_global;
}

void EventRouter::RouteEvent(EventValue in_enum, const EventData& in_data) {
    // Each step copies its list when it starts, so a handler registered under several of these
    // keys is called once for each.
    Callhandlers(ListOf(m_enumHandlers, in_enum), in_enum, in_data);
    Callhandlers(ListOf(m_typeHandlers, in_enum.Type()), in_enum, in_data);
    Callhandlers(&m_everythingHandler, in_enum, in_data);
}

void EventRouter::AddHandlerForValues(const EventHandler& in_handler, std::span<const EventValue> in_enums) {
    for (const EventValue& value : in_enums) {
        HandlerList& handlers = m_enumHandlers[value];
        // Finding the handler has two meanings. With a removal queued, it was removed during this
        // delivery and is now wanted again, so the removal is dropped and the handler keeps its
        // place. With none queued, it is a true duplicate and is only reported.
        if (std::ranges::find(handlers, in_handler) == handlers.end()) {
            handlers.push_back(in_handler);
        } else if (!CancelRemoval(handlers, in_handler)) {
            Log::Warning("Handler {0} is already registered for event {1}.", in_handler.MethodName(), value.Name());
        }
    }
}

void EventRouter::RemoveHandlerForEnums(const EventHandler& in_handler, std::span<const EventValue> in_enums) {
    for (const EventValue& value : in_enums) {
        RemoveDelegate(ListOf(m_enumHandlers, value), in_handler);
    }
}

void EventRouter::RemoveHandlerForType(const EventHandler& in_handler, std::type_index in_forType) {
    RemoveDelegate(ListOf(m_typeHandlers, in_forType), in_handler);
}

void EventRouter::RemoveHandlerForStrings(const EventHandler& in_handler, std::span<const std::string> in_strings) {
    for (const std::string& name : in_strings) {
        RemoveDelegate(ListOf(m_stringHandlers, name), in_handler);
    }
}

void EventRouter::RemoveHandlerForAll(const EventHandler& in_handler) {
    RemoveDelegate(&m_everythingHandler, in_handler);
}

void EventRouter::Callhandlers(const HandlerList* in_handlersList, EventValue in_enum, const EventData& in_data) {
    if (!in_handlersList) {
        return;
    }
    ++m_handlingDepth;
    // Iterates over a copy, because a handler may register others for the same event, and the
    // growing list could invalidate the iterators. A handler added now is first called at the next
    // event.
    for (const EventHandler& handler : HandlerList(*in_handlersList)) {
        RunLoggingErrors([&] { handler(in_enum, in_data); });
    }
    // Reached even after a handler fails, since RunLoggingErrors logs the error and returns. The
    // depth counts nested deliveries, as a handler may route another event.
    --m_handlingDepth;
    EmptyRemovalList();
}

void EventRouter::RemoveDelegate(HandlerList* in_handlersList, const EventHandler& in_handler) {
    // No list means that nothing was ever registered under this key, so there is nothing to
    // remove.
    if (!in_handlersList) {
        return;
    }
    // The queue stores its own copy of the handler, so erasing from the list later does not depend
    // on the caller's reference.
    m_removalList.push_back({in_handler, in_handlersList});
    if (m_handlingDepth == 0) {
        EmptyRemovalList();
    }
}

bool EventRouter::CancelRemoval(const HandlerList& in_handlersList, const EventHandler& in_handler) {
    return std::erase_if(m_removalList, [&](const RemovalData& in_removal) {
               // Both must match: the same handler may also await removal from another list, and
               // that removal has to stay.
               return in_removal.delegateList == &in_handlersList && in_removal.handlerToRemove == in_handler;
           }) > 0;
}

void EventRouter::EmptyRemovalList() {
    for (const RemovalData& removal : m_removalList) {
        // Erasing a handler that is not in the list does nothing, so removing one twice is
        // harmless.
        std::erase(*removal.delegateList, removal.handlerToRemove);
    }
    m_removalList.clear();
}

} // namespace Tervallo::Core
