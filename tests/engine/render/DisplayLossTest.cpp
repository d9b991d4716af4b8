#include "engine/render/DisplayLoss.h"

#include "engine/render/Window.h"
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
    const XIOErrorHandler current = XSetIOErrorHandler(nullptr);
    XSetIOErrorHandler(current);
    return current;
}

std::string s_atExitFile;

void NoteExit() {
    std::ofstream(s_atExitFile) << "the process's exit code ran";
}

TEST(DisplayLossTest, ALostDisplayRunsItsHookAndEndsAtOnceWithoutTheExitCode) {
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
            ::testing::ExitedWithCode(1), test.said)
            << test.name;
        EXPECT_FALSE(std::filesystem::exists(s_atExitFile)) << test.name;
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
