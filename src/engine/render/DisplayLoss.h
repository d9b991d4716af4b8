// What a visible window on X11 does when the connection to its display breaks: the progress is written and the process
// ends. There is one such handler in a process; whatever the X library had before comes back when this goes.
#pragma once

#include <functional>

namespace Tervallo::inline Engine {

class DisplayLoss {
public:
    /// Must be in place as soon as the display is open: one that dies while the window and its GL context are being
    /// made would otherwise take the game down there.
    DisplayLoss();
    ~DisplayLoss();
    DisplayLoss(const DisplayLoss&) = delete;
    DisplayLoss& operator=(const DisplayLoss&) = delete;

    /// Runs on the main thread when the connection breaks, from inside the X library's fatal path: it must write what
    /// has to be kept and no more, and touch neither the window nor the sound. The process then ends with status 1 at
    /// once, since nothing that runs at exit can be trusted with a dead connection.
    static void SetHook(std::function<void()> hook);
    /// What a lost display would run now, before that end.
    [[nodiscard]] static const std::function<void()>& Hook();
};

} // namespace Tervallo::inline Engine
