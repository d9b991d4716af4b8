// What the whole process hears from outside its window, for as long as a visible window is open. A closed terminal
// (SIGHUP) and SIGQUIT become a request to quit, which the window hands to the scene; a log line to a reader that has
// gone (SIGPIPE) is dropped; and where the X display goes away, the progress is written and the process ends.
//
// There is one such set of handlers in a process. A signal that the player's shell ignores, as under nohup, stays
// ignored, and whatever was there before comes back when this goes.
#pragma once

#include <functional>
#include <memory>

namespace Tervallo::inline Engine {

class ProcessSignals {
public:
    /// On X11 the display's handler is set as well. It must be in place as soon as the display is open: one that
    /// dies while the window and its GL context are being made would otherwise take the game down there.
    explicit ProcessSignals(bool isOnX11);
    ~ProcessSignals();
    ProcessSignals(const ProcessSignals&) = delete;
    ProcessSignals& operator=(const ProcessSignals&) = delete;

    /// Whether SIGHUP or SIGQUIT has come since the last call.
    [[nodiscard]] bool TakeQuitRequest();

    /// Runs on the main thread when the connection to the display breaks, from inside the X library's fatal path:
    /// it must write what has to be kept and no more, and touch neither the window nor the sound. The process then
    /// ends with status 1 at once, since nothing that runs at exit can be trusted with a dead connection.
    static void SetOnDisplayLost(std::function<void()> onDisplayLost);

private:
    struct Before;
    std::unique_ptr<Before> m_before;
};

} // namespace Tervallo::inline Engine
