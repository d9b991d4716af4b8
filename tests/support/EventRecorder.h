// Notes the names of the game's events and of the sounds asked for, in the order in which they are routed.
#pragma once

#include "core/events/EventRouter.h"
#include "game/GameEvents.h"

#include <utility>

namespace Tervallo::Testing {

class EventRecorder final : public Tracked {
public:
    std::vector<std::string> Take() { return std::exchange(m_names, {}); }

private:
    void Note(Core::EventValue event) { m_names.push_back(event.Name()); }

    static std::vector<Core::EventValue> AllEvents() {
        std::vector<Core::EventValue> events;
        const auto addAll = [&](auto kind) {
            for (const auto& member : MembersOf(kind)) {
                events.emplace_back(member.value);
            }
        };
        addAll(Game::EnumGameEvent{});
        addAll(Game::Audio::EnumAudioEvent{});
        return events;
    }

    std::vector<std::string> m_names;
    Core::RouterSubscription m_subscription =
        Core::Subscribe(Core::EventRouter::Global(), Core::EventHandler::Of<&EventRecorder::Note>(this), AllEvents());
};

} // namespace Tervallo::Testing
