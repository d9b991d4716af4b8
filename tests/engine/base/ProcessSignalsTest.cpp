/*
 * Checks what happens when the connection to the X display breaks, by calling the installed Xlib
 * handler directly, without a display. The handler ends the process, so it runs in a child process
 * of a death test; installing and restoring it can be tested in this one.
 */
#include "engine/base/ProcessSignals.h"

#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

// After the test framework, whose own names it would take as macros.
#include <X11/Xlib.h>

namespace Tervallo::Testing {
namespace {

/// What the X library would call, now, when the connection to the display breaks.
XIOErrorHandler DisplayHandler() {
    // Xlib has no call that only reads the handler: setting one returns the one before it. So the
    // default is put in for a moment and the former handler set again.
    const XIOErrorHandler current = XSetIOErrorHandler(nullptr);
    XSetIOErrorHandler(current);
    return current;
}

// Global because std::atexit takes a plain function, which cannot capture a path.
std::string s_atExitFile;

void NoteExit() {
    std::ofstream(s_atExitFile) << "the process's exit code ran";
}

TEST(ProcessSignalsTest, ALostDisplayRunsItsHookAndEndsAtOnceWithoutTheExitCode) {
    // Starts the child as a fresh process that runs this test again, rather than going on from a
    // bare fork, which is unreliable once there are threads.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const TemporaryFolder folder;
    s_atExitFile = folder.Path() + "/at-exit";
    struct Case {
        const char* name;
        std::function<void()> hook;
        const char* said;
    };
    const std::vector<Case> cases{
        {"a hook", [] { std::fputs("progress written\n", stderr); }, "progress written"},
        {"a hook that throws", [] { throw std::runtime_error("disk full"); }, "could not be written: disk full"},
        {"no hook", nullptr, "The display has gone away"},
    };
    for (const Case& test : cases) {
        // The child must exit with code 1 and have written the expected text to stderr. A hook
        // that throws must not change the way the process ends.
        EXPECT_EXIT(
            {
                const ProcessSignals signals(true);
                ProcessSignals::SetOnDisplayLost(test.hook);
                std::atexit(NoteExit);
                DisplayHandler()(nullptr);
            },
            ::testing::ExitedWithCode(1), test.said)
            << test.name;
        EXPECT_FALSE(std::filesystem::exists(s_atExitFile)) << test.name;
    }
}

TEST(ProcessSignalsTest, TheDisplaysHandlerIsPutBackAndLeftAloneOffX11) {
    const XIOErrorHandler before = DisplayHandler();
    {
        const ProcessSignals signals(true);
        EXPECT_NE(DisplayHandler(), before);
    }
    EXPECT_EQ(DisplayHandler(), before);
    // With false the display's handler stays as it was, while the object still exists.
    const ProcessSignals signals(false);
    EXPECT_EQ(DisplayHandler(), before);
}

} // namespace
} // namespace Tervallo::Testing
