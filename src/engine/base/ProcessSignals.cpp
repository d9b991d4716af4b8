#include "engine/base/ProcessSignals.h"

#include "engine/base/Log.h"

#include <X11/Xlib.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <csignal>
#include <exception>
#include <optional>
#include <utility>

namespace Tervallo::inline Engine {
namespace {

constexpr std::array<int, 2> QUITTING{SIGHUP, SIGQUIT};

/// Set from a signal handler, so nothing but a lock-free flag.
std::atomic<bool> s_isQuitSignalled = false;
static_assert(std::atomic<bool>::is_always_lock_free);

void NoteQuitSignal(int /*signal*/) {
    s_isQuitSignalled = true;
}

std::function<void()> s_onDisplayLost;

/// The X library calls this from its fatal path, and would end the process with exit() if it returned: that runs
/// the exit code of every library in the process, the GL driver's and the sound mixer's among them, against a
/// connection that is gone. Once the progress is written there is nothing left to do but end.
[[noreturn]] int OnDisplayLost(Display* /*display*/) {
    try {
        if (const std::function<void()> onDisplayLost = std::exchange(s_onDisplayLost, nullptr)) {
            onDisplayLost();
        } else {
            Log::Error("The display has gone away");
        }
    } catch (const std::exception& error) {
        Log::Error("The display has gone away, and the progress could not be written: {}", error.what());
    } catch (...) {
        Log::Error("The display has gone away, and the progress could not be written");
    }
    _exit(1);
}

} // namespace

struct ProcessSignals::Before {
    std::array<struct sigaction, QUITTING.size()> quitting{};
    struct sigaction pipe {};
    std::optional<XIOErrorHandler> display;
};

ProcessSignals::ProcessSignals(bool isOnX11) : m_before(std::make_unique<Before>()) {
    // SDL turns SIGINT and SIGTERM into a quit event. A closed terminal and SIGQUIT would otherwise end the game at
    // once, and unsaved.
    struct sigaction noting {};
    noting.sa_handler = NoteQuitSignal;
    noting.sa_flags = SA_RESTART;
    sigemptyset(&noting.sa_mask);
    for (std::size_t i = 0; i < QUITTING.size(); ++i) {
        sigaction(QUITTING[i], nullptr, &m_before->quitting[i]);
        if (m_before->quitting[i].sa_handler == SIG_DFL) {
            sigaction(QUITTING[i], &noting, nullptr);
        }
    }
    // A log line to a pipe whose reader has gone, as when the terminal of `./play | tee` closes, must not end the
    // game before it has saved.
    sigaction(SIGPIPE, nullptr, &m_before->pipe);
    if (m_before->pipe.sa_handler == SIG_DFL) {
        std::signal(SIGPIPE, SIG_IGN);
    }
    if (isOnX11) {
        m_before->display = XSetIOErrorHandler(OnDisplayLost);
    }
}

ProcessSignals::~ProcessSignals() {
    for (std::size_t i = 0; i < QUITTING.size(); ++i) {
        sigaction(QUITTING[i], &m_before->quitting[i], nullptr);
    }
    sigaction(SIGPIPE, &m_before->pipe, nullptr);
    if (m_before->display) {
        XSetIOErrorHandler(*m_before->display);
    }
    s_onDisplayLost = nullptr;
    s_isQuitSignalled = false;
}

bool ProcessSignals::TakeQuitRequest() {
    return s_isQuitSignalled.exchange(false);
}

void ProcessSignals::SetOnDisplayLost(std::function<void()> onDisplayLost) {
    s_onDisplayLost = std::move(onDisplayLost);
}

} // namespace Tervallo::inline Engine
