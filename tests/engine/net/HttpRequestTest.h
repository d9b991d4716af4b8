// What the transfer's tests share: a listener to point a request at, and the wait for a request to end.
#pragma once

#include "engine/net/HttpRequest.h"

#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <chrono>
#include <thread>

namespace Tervallo::Testing {

/// A socket that listens on a free port of this machine, for one connection.
inline void ListenOnLoopback(int& out_listener, int& out_port) {
    out_listener = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
    socklen_t size = sizeof address;
    ASSERT_EQ(bind(out_listener, reinterpret_cast<sockaddr*>(&address), size), 0);
    ASSERT_EQ(listen(out_listener, 1), 0);
    getsockname(out_listener, reinterpret_cast<sockaddr*>(&address), &size);
    out_port = ntohs(address.sin_port);
}

/// Whether the request is over within a few seconds. It is the opening thread that is waited for.
[[nodiscard]] inline bool PollUntilOver(HttpRequest& request) {
    constexpr int MOST_POLLS = 5000;
    for (int poll = 0; poll < MOST_POLLS; ++poll) {
        if (request.Poll()) {
            return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
}

} // namespace Tervallo::Testing
