// What the whole process hears from outside its window, for as long as a visible window is open. A closed terminal
// (SIGHUP) and SIGQUIT become a request to quit, which the window hands to the scene, and a log line to a reader that
// has gone (SIGPIPE) is dropped.
//
// There is one such set of handlers in a process. A signal that the player's shell ignores, as under nohup, stays
// ignored, and whatever was there before comes back when this goes.
#pragma once

#include <memory>

namespace Tervallo::inline Engine {

class ProcessSignals {
public:
    ProcessSignals();
    ~ProcessSignals();
    ProcessSignals(const ProcessSignals&) = delete;
    ProcessSignals& operator=(const ProcessSignals&) = delete;

    /// Whether SIGHUP or SIGQUIT has come since the last call.
    [[nodiscard]] bool TakeQuitRequest();

private:
    struct Before;
    std::unique_ptr<Before> m_before;
};

} // namespace Tervallo::inline Engine
