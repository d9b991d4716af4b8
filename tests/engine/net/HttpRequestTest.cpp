#include "engine/net/HttpRequest.h"
#include "support/FailingAllocations.h"
#include "support/LogCapture.h"
#include "support/TemporaryFolder.h"

#include <curl/curl.h>
#include <dlfcn.h>
#include <gmock/gmock.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <filesystem>
#include <thread>

namespace Tervallo::Testing {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

/// Nothing listens there: a request that is made fails within a few polls, and says nothing.
constexpr const char* NOWHERE = "http://127.0.0.1:1/config.json";

/// A socket that listens on a free port of this machine, for one connection.
void ListenOnLoopback(int& out_listener, int& out_port) {
    out_listener = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
    socklen_t size = sizeof address;
    ASSERT_EQ(bind(out_listener, reinterpret_cast<sockaddr*>(&address), size), 0);
    ASSERT_EQ(listen(out_listener, 1), 0);
    getsockname(out_listener, reinterpret_cast<sockaddr*>(&address), &size);
    out_port = ntohs(address.sin_port);
}

/// Whether the request is over within a few seconds. It is the opening thread that is waited for.
bool PollUntilOver(HttpRequest& request) {
    constexpr int MOST_POLLS = 5000;
    for (int poll = 0; poll < MOST_POLLS; ++poll) {
        if (request.Poll()) {
            return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
}

TEST(HttpRequest, LibraryThatCannotBeUsedFetchesNothingAndSaysWhatTheLoaderReported) {
    struct Case {
        const char* fileName;
        const char* loaderSays;
        const char* reportSays;
    };
    const Case cases[] = {
        {"libtervallo-absent.so.4", "is missing",
         "libtervallo-absent.so.4: cannot open shared object file: No such file or directory"},
        {"libm.so.6", "is incomplete", "libm.so.6: undefined symbol: curl_global_init"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.fileName);
        LogCapture log;
        HttpRequest::Library library(test.fileName);
        HttpRequest request(NOWHERE, library);
        ASSERT_TRUE(PollUntilOver(request));
        EXPECT_FALSE(request.Body());
        EXPECT_THAT(log.TakeWarnings(),
                    ElementsAre(AllOf(
                        StartsWith(fmt::format("Nothing is fetched from {}: libcurl {}", NOWHERE, test.loaderSays)),
                        HasSubstr(test.reportSays))));
    }
}

TEST(HttpRequest, OptionThatTheLibraryRefusesFailsTheRequestWithAWarning) {
    void* fake = dlopen(TERVALLO_OLD_TRANSFER_LIBRARY, RTLD_NOW | RTLD_LOCAL);
    ASSERT_TRUE(fake) << dlerror();
    const auto refuse = reinterpret_cast<void (*)(CURLoption)>(dlsym(fake, "RefuseOption"));
    ASSERT_TRUE(refuse);
    // Were the refusal let pass, the request would speak another protocol to this listener.
    int listener = -1;
    int port = 0;
    ASSERT_NO_FATAL_FAILURE(ListenOnLoopback(listener, port));
    const std::string url = fmt::format("dict://127.0.0.1:{}/d:egg", port);

    HttpRequest::Library library(TERVALLO_OLD_TRANSFER_LIBRARY);
    const std::pair<CURLoption, const char*> refusals[] = {
        {CURLOPT_PROTOCOLS_STR, "CURLOPT_PROTOCOLS_STR"},
        {CURLOPT_REDIR_PROTOCOLS_STR, "CURLOPT_REDIR_PROTOCOLS_STR"},
        {CURLOPT_WRITEFUNCTION, "CURLOPT_WRITEFUNCTION"},
        {CURLOPT_QUICK_EXIT, "CURLOPT_QUICK_EXIT"},
    };
    for (const auto& [option, name] : refusals) {
        SCOPED_TRACE(name);
        refuse(option);
        LogCapture log;
        HttpRequest request(url, library);
        ASSERT_TRUE(PollUntilOver(request));
        EXPECT_FALSE(request.Body());
        EXPECT_THAT(log.TakeWarnings(), ElementsAre(HasSubstr(fmt::format("refuses {} (", name))));
        pollfd connection{listener, POLLIN, 0};
        EXPECT_EQ(poll(&connection, 1, 0), 0) << "It spoke to the listener";
    }
    close(listener);
    dlclose(fake);
}

TEST(HttpRequest, MemoryThatRunsOutWhileTheBodyArrivesFailsTheRequest) {
    setenv("no_proxy", "127.0.0.1", 1);
    int listener = -1;
    int port = 0;
    ASSERT_NO_FATAL_FAILURE(ListenOnLoopback(listener, port));
    // Well under the largest body, so that only the memory stands in its way.
    const std::string body(HttpRequest::LARGEST_BODY * 4 / 5, 'e');
    std::jthread server([&] {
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
    // Wakes the server, should the request never have come.
    shutdown(listener, SHUT_RDWR);
    server.join();
    close(listener);
}

TEST(HttpRequest, WaitsForTheLibraryWithoutHoldingUpItsCallerOrOneThatCancels) {
    int hold[2] = {-1, -1};
    ASSERT_EQ(pipe(hold), 0);
    setenv("TERVALLO_HOLD", std::to_string(hold[0]).c_str(), 1);
    // A copy of its own, so that its opening waits again however often the test runs.
    const TemporaryFolder folder;
    const std::string copy = folder.Path() + "/libheld.so";
    std::filesystem::copy_file(TERVALLO_HELD_TRANSFER_LIBRARY, copy);
    LogCapture log;
    {
        HttpRequest::Library library(copy);
        auto cancelled = std::make_unique<HttpRequest>(NOWHERE, library);
        HttpRequest waiting(NOWHERE, library);
        EXPECT_FALSE(cancelled->Poll());
        EXPECT_FALSE(waiting.Poll());
        cancelled.reset();

        ASSERT_EQ(write(hold[1], "!", 1), 1);
        EXPECT_TRUE(PollUntilOver(waiting));
        EXPECT_FALSE(waiting.Body());
    }
    pollfd unread{hold[0], POLLIN, 0};
    EXPECT_EQ(poll(&unread, 1, 0), 0) << "The library had been opened before it was let go on";
    EXPECT_THAT(log.TakeWarnings(), IsEmpty());
    unsetenv("TERVALLO_HOLD");
    close(hold[0]);
    close(hold[1]);
}

} // namespace
} // namespace Tervallo::Testing
