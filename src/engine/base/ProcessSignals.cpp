#include "engine/base/ProcessSignals.h"

#include <array>
#include <atomic>
#include <csignal>

namespace Tervallo::inline Engine {
namespace {

constexpr std::array<int, 2> QUITTING{SIGHUP, SIGQUIT};

/// Set from a signal handler, so nothing but a lock-free flag.
std::atomic<bool> s_isQuitSignalled = false;
static_assert(std::atomic<bool>::is_always_lock_free);

void NoteQuitSignal(int /*signal*/) {
    s_isQuitSignalled = true;
}

} // namespace

struct ProcessSignals::Before {
    std::array<struct sigaction, QUITTING.size()> quitting{};
    struct sigaction pipe {};
};

ProcessSignals::ProcessSignals() : m_before(std::make_unique<Before>()) {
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
}

ProcessSignals::~ProcessSignals() {
    for (std::size_t i = 0; i < QUITTING.size(); ++i) {
        sigaction(QUITTING[i], &m_before->quitting[i], nullptr);
    }
    sigaction(SIGPIPE, &m_before->pipe, nullptr);
    s_isQuitSignalled = false;
}

bool ProcessSignals::TakeQuitRequest() {
    return s_isQuitSignalled.exchange(false);
}

} // namespace Tervallo::inline Engine
