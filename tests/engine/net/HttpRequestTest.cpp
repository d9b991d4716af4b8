/*
 * Runs requests against transfer libraries that are absent, incomplete, unwilling or slow to open,
 * and checks how each request ends. A Library is made from a file name, requests are made on it,
 * and polling carries them to their end. What went wrong is then read from the captured log, since
 * a failed request itself shows no more than an absent body. The log capture has to stand before
 * the request is polled, or its warnings would be missed.
 */
#include "engine/net/HttpRequestTest.h"
#include "support/LogCapture.h"
#include "support/TemporaryFolder.h"

#include <curl/curl.h>
#include <dlfcn.h>
#include <gmock/gmock.h>
#include <poll.h>
#include <unistd.h>

#include <filesystem>

namespace Tervallo::Testing {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

/// Nothing listens there: a request that is made fails within a few polls, and says nothing.
constexpr const char* NOWHERE = "http://127.0.0.1:1/config.json";

TEST(HttpRequest, LibraryThatCannotBeUsedFetchesNothingAndSaysWhatTheLoaderReported) {
    struct Case {
        const char* fileName;
        const char* loaderSays;
        const char* reportSays;
    };
    // The first name has no file behind it, so opening it fails. The second is the C maths
    // library, which opens but has none of curl's functions, so the failure comes at the first
    // symbol looked up.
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
    // The loader keeps one copy of a library file per process, so what is refused through this
    // handle is also refused to the Library opened below from the same path.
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
        // A zero timeout makes this a look and not a wait: 0 means that no connection is queued on
        // the listener.
        pollfd connection{listener, POLLIN, 0};
        EXPECT_EQ(poll(&connection, 1, 0), 0) << "It spoke to the listener";
    }
    close(listener);
    dlclose(fake);
}

TEST(HttpRequest, WaitsForTheLibraryWithoutHoldingUpItsCallerOrOneThatCancels) {
    int hold[2] = {-1, -1};
    ASSERT_EQ(pipe(hold), 0);
    // The library is told the number of the pipe's reading end and waits there for a byte while it
    // is opened. The variable must be set before the Library is made.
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
        // Nothing has been written to the pipe yet. If destroying a request waited for the
        // library, the test would hang here.
        cancelled.reset();

        ASSERT_EQ(write(hold[1], "!", 1), 1);
        EXPECT_TRUE(PollUntilOver(waiting));
        EXPECT_FALSE(waiting.Body());
    }
    // The one byte written must have been consumed by the opening. If it were still in the pipe,
    // the library would not have waited, and the polls above would have proved nothing.
    pollfd unread{hold[0], POLLIN, 0};
    EXPECT_EQ(poll(&unread, 1, 0), 0) << "The library had been opened before it was let go on";
    EXPECT_THAT(log.TakeWarnings(), IsEmpty());
    unsetenv("TERVALLO_HOLD");
    close(hold[0]);
    close(hold[1]);
}

} // namespace
} // namespace Tervallo::Testing
