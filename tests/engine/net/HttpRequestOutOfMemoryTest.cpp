#include "engine/net/HttpRequestTest.h"
#include "support/FailingAllocations.h"

#include <gmock/gmock.h>
#include <unistd.h>

#include <fmt/format.h>

#include <array>
#include <mutex>

namespace Tervallo::Testing {
namespace {

/// Sends one response to the first connection on a port of the loopback, on a thread of its own. Its end wakes that
/// thread wherever it waits, for the connection, for the request or for room to send, so that a test which stops at a
/// failed assertion fails there and then, whatever became of its client.
class OneResponseServer {
public:
    OneResponseServer() = default;
    ~OneResponseServer() {
        {
            const std::scoped_lock lock(m_guard);
            m_isOver = true;
            shutdown(m_listener, SHUT_RDWR);
            if (m_connection >= 0) {
                shutdown(m_connection, SHUT_RDWR);
            }
        }
        if (m_thread.joinable()) {
            m_thread.join();
        }
        if (m_connection >= 0) {
            close(m_connection);
        }
        if (m_listener >= 0) {
            close(m_listener);
        }
    }
    OneResponseServer(const OneResponseServer&) = delete;
    OneResponseServer& operator=(const OneResponseServer&) = delete;

    void Start(std::string response) {
        ListenOnLoopback(m_listener, m_port);
        if (::testing::Test::HasFatalFailure()) {
            return;
        }
        m_thread = std::thread([this, response = std::move(response)] { Serve(response); });
    }
    [[nodiscard]] int Port() const { return m_port; }

private:
    void Serve(std::string_view response) {
        const int connection = accept(m_listener, nullptr, nullptr);
        {
            const std::scoped_lock lock(m_guard);
            if (connection < 0) {
                return;
            }
            m_connection = connection;
            // The end came between the connection and this, and found nothing to wake.
            if (m_isOver) {
                shutdown(connection, SHUT_RDWR);
            }
        }
        std::array<char, 4096> request{};
        static_cast<void>(recv(connection, request.data(), request.size(), 0));
        for (std::string_view rest = response; !rest.empty();) {
            const long sent = send(connection, rest.data(), rest.size(), MSG_NOSIGNAL);
            rest.remove_prefix(sent < 0 ? rest.size() : static_cast<std::size_t>(sent));
        }
        shutdown(connection, SHUT_WR);
    }

    int m_listener = -1;
    int m_port = 0;
    std::mutex m_guard;
    int m_connection = -1; ///< Guarded, as `m_isOver` is.
    bool m_isOver = false;
    std::thread m_thread;
};

TEST(HttpRequest, MemoryThatRunsOutWhileTheBodyArrivesFailsTheRequest) {
    setenv("no_proxy", "127.0.0.1", 1);
    // Well under the largest body, so that only the memory stands in its way.
    const std::string body(HttpRequest::LARGEST_BODY * 4 / 5, 'e');
    OneResponseServer server;
    ASSERT_NO_FATAL_FAILURE(server.Start(
        fmt::format("HTTP/1.1 200 OK\r\nConnection: close\r\nContent-Length: {}\r\n\r\n{}", body.size(), body)));

    HttpRequest request(fmt::format("http://127.0.0.1:{}/config.json", server.Port()));
    {
        const FailingAllocations failing(HttpRequest::LARGEST_BODY / 4);
        ASSERT_TRUE(PollUntilOver(request));
        EXPECT_GE(failing.Failures(), 1);
    }
    EXPECT_FALSE(request.Body());
}

} // namespace
} // namespace Tervallo::Testing
