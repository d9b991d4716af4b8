/*
 * Serves hand-written HTTP answers to the configuration loader over real loopback sockets and
 * checks what the loader keeps of them. The fixture's constructor opens a listener and forms
 * `url`, which SpawnLoader writes into the component it spawns. A test then starts a fetch, takes
 * the connection with Accept and replies with Answer. Both run game frames while they wait,
 * because the fetch advances on the same thread as the test. Accept has to follow the call that
 * starts the fetch, as it waits for the game to connect.
 */
#include "services/CoreRemoteConfiguration.h"

#include "engine/net/HttpRequest.h"
#include "support/SceneTest.h"

#include <fmt/ranges.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

namespace Tervallo::Testing {
namespace {

using RemoteConfiguration::CoreRemoteConfiguration;

// The Name tells which answer was loaded: A for this one, Stale or Served for the others.
constexpr const char* DOCUMENT = R"({"Version": "2", "Name": "A"})";

// The status is pasted in ahead of a line break, so a caller can append headers to it: "302
// Found\r\nLocation: ..." gives a status line and one more header. The length is counted from the
// body, so an answer that is cut short has to be written out by hand.
std::string Response(std::string_view status, std::string_view body) {
    return fmt::format("HTTP/1.1 {}\r\nConnection: close\r\nContent-Length: {}\r\n\r\n{}", status, body.size(), body);
}

/// The server on the loopback takes turns with the game on one thread: a fetch that held up a frame would hang.
class CoreRemoteConfigurationTest : public SceneTest {
protected:
    CoreRemoteConfigurationTest() {
        // Keeps a proxy named in the environment from taking requests that are meant for the
        // listener. The 1 replaces a value that is already set.
        setenv("no_proxy", "127.0.0.1", 1);
        // Port 0 lets the system pick a free one, so runs side by side do not collide. getsockname
        // below reads back which it was.
        sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
        auto* generic = reinterpret_cast<sockaddr*>(&address);
        socklen_t size = sizeof address;
        EXPECT_EQ(bind(m_listener, generic, size), 0);
        // From here on the system completes connections by itself, so the game can connect while
        // the test is not yet in accept4.
        EXPECT_EQ(listen(m_listener, 4), 0);
        getsockname(m_listener, generic, &size);
        url = fmt::format("http://127.0.0.1:{}/config.json", ntohs(address.sin_port));
    }
    ~CoreRemoteConfigurationTest() override { close(m_listener); }

    // Takes `url` as it is at the call: a test that wants another address changes it first. The
    // doubled braces are fmt's escape for single ones in the JSON.
    CoreRemoteConfiguration& SpawnLoader() {
        return Spawn(fmt::format(R"({{"CoreRemoteConfiguration": {{"remoteConfigurationUrl": "{}"}}}})", url))
            .Require<CoreRemoteConfiguration>();
    }

    int Accept() {
        RunUntil(m_listener, POLLIN, "connected");
        // Non-blocking, so that neither recv nor send can hold the thread that the game needs to
        // go on.
        const int connection = accept4(m_listener, nullptr, nullptr, SOCK_NONBLOCK);
        RunUntil(connection, POLLIN, "sent its request");
        EXPECT_THAT(Receive(connection), testing::StartsWith("GET /config.json "));
        return connection;
    }

    /// Returns when the game has hung up, which it does in the frame in which it is done with the request.
    void Answer(int connection, std::string_view response) {
        // A send may take just a part of a long answer; the rest goes out in later turns, with
        // frames between them in which the game can read.
        while (!response.empty()) {
            RunUntil(connection, POLLOUT, "taken the answer");
            // MSG_NOSIGNAL turns writing to a game that has hung up into an error, where a signal
            // would end the whole test program.
            const long sent = send(connection, response.data(), response.size(), MSG_NOSIGNAL);
            // A failed send drops what is left, which ends the loop: the game may hang up before
            // it has read an answer that it refuses.
            response.remove_prefix(sent < 0 ? response.size() : static_cast<std::size_t>(sent));
        }
        // Ends the stream in this direction alone. The game sees that no more bytes follow, and
        // the test can still notice the game closing its side, which also makes the socket
        // readable.
        shutdown(connection, SHUT_WR);
        RunUntil(connection, POLLIN, "hung up");
        close(connection);
    }

    // Looks without waiting and without running a frame, so the frames in which the game might
    // connect must come first.
    bool HasCaller() {
        pollfd caller{m_listener, POLLIN, 0};
        return poll(&caller, 1, 0) != 0;
    }

    std::string url;

private:
    /// Ends the test, rather than hanging it, when the game has not got that far within a few seconds: a library that
    /// cannot be opened, for one, never connects.
    void RunUntil(int socket, short event, std::string_view what) {
        constexpr int MOST_FRAMES = 5000;
        pollfd request{socket, event, 0};
        for (int frame = 0; frame < MOST_FRAMES; ++frame) {
            RunFrames(1);
            // Waits up to a millisecond, so 5000 turns take about five seconds plus the frames'
            // own time. A hang-up or an error also counts as ready, not just the event asked for.
            if (poll(&request, 1, 1) != 0) {
                return;
            }
        }
        throw std::runtime_error(fmt::format("The game had not {} after {} frames. Its warnings: {}", what, MOST_FRAMES,
                                             fmt::join(log.TakeWarnings(), "; ")));
    }

    static std::string Receive(int connection) {
        std::string bytes(4096, '\0');
        // A failed recv gives -1, which is raised to 0 before the cast would make a huge size of
        // it. The empty text then fails the check in Accept.
        bytes.resize(static_cast<std::size_t>(std::max(recv(connection, bytes.data(), bytes.size(), 0), 0L)));
        return bytes;
    }

    int m_listener = socket(AF_INET, SOCK_STREAM, 0);
};

TEST_F(CoreRemoteConfigurationTest, LoadsTheDocumentAndKeepsItThroughEveryKindOfFailure) {
    CoreRemoteConfiguration& loader = SpawnLoader();
    loader.LoadRemoteConfigurationJson();
    Answer(Accept(), Response("200 OK", DOCUMENT));
    EXPECT_TRUE(CoreRemoteConfiguration::IsConfigurationLoaded());
    EXPECT_EQ(loader.Data().Version, "2");

    // Valid JSON, so that following the redirect to this file would count as a successful load and
    // be noticed.
    saveFolder.Write("local.json", "{}");
    // In turn: an error status, JSON that is no object, text that is no JSON, a body two bytes
    // over the limit that would parse if it were read, a redirect to a local file, and an answer
    // that promises 99 bytes and ends after 2.
    const std::string failures[] = {
        Response("404 Not Found", "{}"),
        Response("200 OK", "[]"),
        Response("200 OK", "<html>"),
        Response("200 OK", "{}" + std::string(HttpRequest::LARGEST_BODY, ' ')),
        Response(fmt::format("302 Found\r\nLocation: file://{}/local.json", saveFolder.Path()), ""),
        "HTTP/1.1 200 OK\r\nContent-Length: 99\r\n\r\n{}",
    };
    for (const std::string& failure : failures) {
        // Shortened, since one of the answers is longer than LARGEST_BODY.
        SCOPED_TRACE(failure.substr(0, 80));
        loader.LoadRemoteConfigurationJson();
        Answer(Accept(), failure);
        EXPECT_FALSE(CoreRemoteConfiguration::IsConfigurationLoaded());
        EXPECT_EQ(loader.Data().Name, "A");
    }
}

TEST_F(CoreRemoteConfigurationTest, NewFetchCancelsTheRunningOne) {
    CoreRemoteConfiguration& loader = SpawnLoader();
    loader.LoadRemoteConfigurationJson();
    const int stale = Accept();
    loader.LoadRemoteConfigurationJson();
    Answer(Accept(), Response("200 OK", DOCUMENT));
    // Answered last, so a first fetch that was still alive would overwrite A with Stale.
    Answer(stale, Response("200 OK", R"({"Name": "Stale"})"));
    EXPECT_EQ(loader.Data().Name, "A");
}

TEST_F(CoreRemoteConfigurationTest, LocalFileIsNotRead) {
    // Once one fetch has been served the library is open, and five frames are more than a local file would need.
    SpawnLoader().LoadRemoteConfigurationJson();
    Answer(Accept(), Response("200 OK", R"({"Name": "Served"})"));
    saveFolder.Write("local.json", DOCUMENT);
    url = "file://" + saveFolder.Path() + "/local.json";
    CoreRemoteConfiguration& local = SpawnLoader();
    local.LoadRemoteConfigurationJson();
    RunFrames(5);
    EXPECT_EQ(local.Data().Name, "");
}

TEST_F(CoreRemoteConfigurationTest, ARedirectIsFollowed) {
    CoreRemoteConfiguration& loader = SpawnLoader();
    loader.LoadRemoteConfigurationJson();
    Answer(Accept(), Response("302 Found\r\nLocation: " + url, ""));
    // The first answer's connection is closed, so the redirect arrives as a new one, although it
    // leads to the same address.
    Answer(Accept(), Response("200 OK", DOCUMENT));
    EXPECT_TRUE(CoreRemoteConfiguration::IsConfigurationLoaded());
    EXPECT_EQ(loader.Data().Name, "A");
}

// FTP is a protocol that the transfer library would otherwise follow a redirect to, and speak when asked.
TEST_F(CoreRemoteConfigurationTest, OtherProtocolsAreNotSpokenEvenAfterARedirect) {
    const std::string elsewhere = "ftp" + url.substr(url.find(':'));
    CoreRemoteConfiguration& loader = SpawnLoader();
    loader.LoadRemoteConfigurationJson();
    Answer(Accept(), Response("302 Found\r\nLocation: " + elsewhere, ""));
    RunFrames(5);
    EXPECT_FALSE(HasCaller()) << "It followed the redirect";

    url = elsewhere;
    SpawnLoader().LoadRemoteConfigurationJson();
    RunFrames(5);
    EXPECT_FALSE(HasCaller()) << "It was sent there";
}

} // namespace
} // namespace Tervallo::Testing
