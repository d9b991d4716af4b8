#include "engine/render/DisplayLoss.h"

#include "engine/base/Log.h"

#include <X11/Xlib.h>
#include <unistd.h>

#include <exception>
#include <utility>

namespace Tervallo::inline Engine {
namespace {

std::function<void()> s_hook;
XIOErrorHandler s_before = nullptr;

/// The X library calls this from its fatal path, and would end the process with exit() if it returned: that runs
/// the exit code of every library in the process, the GL driver's and the sound mixer's among them, against a
/// connection that is gone. Once the progress is written there is nothing left to do but end.
[[noreturn]] int OnDisplayLost(Display* /*display*/) {
    try {
        if (const std::function<void()> hook = std::exchange(s_hook, nullptr)) {
            hook();
        } else {
            Log::Error("The display has gone away.");
        }
    } catch (const std::exception& error) {
        Log::Error("The display has gone away, and the progress could not be written: {}", error.what());
    } catch (...) {
        Log::Error("The display has gone away, and the progress could not be written.");
    }
    _exit(1);
}

} // namespace

DisplayLoss::DisplayLoss() {
    s_before = XSetIOErrorHandler(OnDisplayLost);
}

DisplayLoss::~DisplayLoss() {
    XSetIOErrorHandler(std::exchange(s_before, nullptr));
    s_hook = nullptr;
}

void DisplayLoss::SetHook(std::function<void()> hook) {
    s_hook = std::move(hook);
}

const std::function<void()>& DisplayLoss::Hook() {
    return s_hook;
}

} // namespace Tervallo::inline Engine
