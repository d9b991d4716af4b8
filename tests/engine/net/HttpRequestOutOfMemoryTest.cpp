#include "engine/net/HttpRequestTest.h"
#include "support/FailingAllocations.h"

#include <gmock/gmock.h>
#include <unistd.h>

#include <fmt/format.h>

#include <array>
#include <stop_token>

namespace Tervallo::Testing {
namespace {

TEST(HttpRequest, MemoryThatRunsOutWhileTheBodyArrivesFailsTheRequest) {
    setenv("no_proxy", "127.0.0.1", 1);
    int listener = -1;
    int port = 0;
    ASSERT_NO_FATAL_FAILURE(ListenOnLoopback(listener, port));
    // Well under the largest body, so that only the memory stands in its way.
    const std::string body(HttpRequest::LARGEST_BODY * 4 / 5, 'e');
    std::jthread server([&](const std::stop_token& in_stop) {
        // The test's end wakes the server, however it ends, should the request never have come.
        const std::stop_callback wake(in_stop, [listener] { shutdown(listener, SHUT_RDWR); });
        const int connection = accept(listener, nullptr, nullptr);
        if (connection < 0) {
            return;
        }
        std::array<char, 4096> request{};
        static_cast<void>(recv(connection, request.data(), request.size(), 0));
        const std::string response =
            fmt::format("HTTP/1.1 200 OK\r\nConnection: close\r\nContent-Length: {}\r\n\r\n{}", body.size(), body);
        for (std::string_view rest = response; !rest.empty();) {
            const long sent = send(connection, rest.data(), rest.size(), MSG_NOSIGNAL);
            rest.remove_prefix(sent < 0 ? rest.size() : static_cast<std::size_t>(sent));
        }
        close(connection);
    });

    HttpRequest request(fmt::format("http://127.0.0.1:{}/config.json", port));
    {
        const FailingAllocations failing(HttpRequest::LARGEST_BODY / 4);
        ASSERT_TRUE(PollUntilOver(request));
        EXPECT_GE(failing.Failures(), 1);
    }
    EXPECT_FALSE(request.Body());
    server.request_stop();
    server.join();
    close(listener);
}

} // namespace
} // namespace Tervallo::Testing
