#include "engine/render/DisplayLoss.h"

#include "engine/render/Window.h"

#include <gmock/gmock.h>

#include <cstdio>
#include <cstdlib>
#include <stdexcept>

// After the test framework, whose own names it would take as macros.
#include <X11/Xlib.h>

namespace Tervallo::Testing {
namespace {

/// What the X library would call, now, when the connection to the display breaks.
XIOErrorHandler DisplayHandler() {
    const XIOErrorHandler current = XSetIOErrorHandler(nullptr);
    XSetIOErrorHandler(current);
    return current;
}

constexpr const char* EXIT_CODE_RAN = "the process's exit code ran";

void NoteExit() {
    std::fputs(EXIT_CODE_RAN, stderr);
}

TEST(DisplayLossTest, ALostDisplayRunsItsHookAndEndsAtOnceWithoutTheExitCode) {
    // The child runs the test again from its start and never ends normally, so a folder that it made would stay
    // behind. Should the exit code run, it says so in what the child writes to its parent instead.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    struct Case {
        const char* name;
        std::function<void()> hook;
        const char* said;
    };
    const std::vector<Case> cases{
        {"a hook", [] { std::fputs("progress written\n", stderr); }, "progress written"},
        {"a hook that throws", [] { throw std::runtime_error("disk full"); }, "could not be written: disk full"},
        {"no hook", nullptr, "The display has gone away\\."},
    };
    for (const Case& test : cases) {
        EXPECT_EXIT(
            {
                const DisplayLoss displayLoss;
                DisplayLoss::SetHook(test.hook);
                std::atexit(NoteExit);
                DisplayHandler()(nullptr);
            },
            ::testing::ExitedWithCode(1),
            ::testing::AllOf(::testing::ContainsRegex(test.said), ::testing::Not(::testing::HasSubstr(EXIT_CODE_RAN))))
            << test.name;
    }
}

TEST(DisplayLossTest, TheDisplaysHandlerIsPutBackAndLeftAloneOffX11) {
    const XIOErrorHandler before = DisplayHandler();
    {
        const DisplayLoss displayLoss;
        EXPECT_NE(DisplayHandler(), before);
    }
    EXPECT_EQ(DisplayHandler(), before);
    // A window in memory, and a visible one on a driver other than X11's.
    for (const bool isOffscreen : {true, false}) {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        const Window window({.size = {8, 8}, .isOffscreen = isOffscreen});
        unsetenv("SDL_VIDEODRIVER");
        EXPECT_EQ(DisplayHandler(), before) << (isOffscreen ? "in memory" : "visible");
    }
}

} // namespace
} // namespace Tervallo::Testing
