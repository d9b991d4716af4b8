// Stands for a libcurl that is slow to open: opening it waits, for ten seconds at most, until a byte can be read from
// the descriptor named in TERVALLO_HOLD, and takes that byte. Otherwise it is the system's libcurl.
#include <poll.h>
#include <unistd.h>

#include <cstdlib>

namespace {

[[gnu::constructor]] void WaitToBeLetGo() {
    const char* descriptor = std::getenv("TERVALLO_HOLD");
    if (!descriptor) {
        return;
    }
    pollfd hold{std::atoi(descriptor), POLLIN, 0};
    char byte = 0;
    if (poll(&hold, 1, 10'000) == 1) {
        [[maybe_unused]] const auto taken = read(hold.fd, &byte, 1);
    }
}

} // namespace
