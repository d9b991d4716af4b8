// Hands the pointer events of its node to handlers that code has attached.
#pragma once

#include "engine/base/Callback.h"
#include "engine/scene/Component.h"
#include "engine/widgets/PointerListener.h"

namespace Tervallo::inline Engine {

enum class PointerEventKind { Down, Up, Click };

// Each pointer callback passes its kind to Raise, which runs the matching handlers in the order
// they were added. Several handlers may share a kind, and adding one does not replace another.
class EventTrigger final : public Component, public PointerListener {
public:
    using Handler = Callback<const PointerEvent&>;

    void AddEntry(PointerEventKind kind, Handler handler) { m_entries.push_back({kind, std::move(handler)}); }

    void OnPointerDown(const PointerEvent& event) override { Raise(PointerEventKind::Down, event); }
    void OnPointerUp(const PointerEvent& event) override { Raise(PointerEventKind::Up, event); }
    void OnPointerClick(const PointerEvent& event) override { Raise(PointerEventKind::Click, event); }

private:
    struct Entry {
        PointerEventKind kind;
        Handler handler;
    };

    // A handler added while an event is being raised first hears the next one, since the entries
    // are copied beforehand.
    void Raise(PointerEventKind kind, const PointerEvent& event) const;

    std::vector<Entry> m_entries;
};

} // namespace Tervallo::inline Engine
