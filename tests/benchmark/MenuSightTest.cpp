#include "benchmark/MenuSight.h"
#include "benchmark/Gauges.h"
#include "benchmark/Processes.h"
#include "support/DriverTest.h"

#include <unistd.h>

namespace Tervallo::Testing {
namespace {

using Benchmark::IsMenuInSight;
using MenuSightTest = DriverTest;

/// The start is timed to this moment, so it must come neither with the first picture nor never.
TEST_F(MenuSightTest, TheMenuComesIntoSightWhenItsTitleHasDroppedIn) {
    GetDriver();
    EXPECT_FALSE(IsMenuInSight()) << "the title starts above the window";
    int frames = 1;
    for (; !IsMenuInSight() && frames < 120; ++frames) {
        RunFrames(1);
    }
    // The title's entrance takes 0.4 s, and the whole of it is within the window a little before that ends.
    EXPECT_GT(frames, 6);
    EXPECT_LT(frames, 30);
}

TEST_F(MenuSightTest, NeitherTheStoreNorARaceIsTheMenu) {
    RunFrames(60);
    ASSERT_TRUE(IsMenuInSight());
    Tap("store");
    RunUntil([&](const Json&) { return Texts("pages") == std::vector<std::string>{"SkinsStore"}; });
    EXPECT_FALSE(IsMenuInSight());
    Quit();
    StartRace();
    EXPECT_FALSE(IsMenuInSight());
}

TEST(ProcessesTest, ReadsTheCpuTimeAndPeakMemoryOfAProcess) {
    constexpr double BUSY_SECONDS = 0.1;
    /// /proc counts in hundredths of a second, and rounds down at both ends.
    constexpr double TICKS = 0.02;
    const std::optional<double> before = Benchmark::CpuSecondsOf(getpid());
    ASSERT_TRUE(before);
    volatile double sum = 0;
    for (const double start = Benchmark::ProcessCpuSeconds(); Benchmark::ProcessCpuSeconds() - start < BUSY_SECONDS;) {
        sum = sum + 1;
    }
    const std::optional<double> after = Benchmark::CpuSecondsOf(getpid());
    ASSERT_TRUE(after);
    EXPECT_NEAR(*after - *before, BUSY_SECONDS, TICKS);
    EXPECT_GT(Benchmark::PeakMebibytesOf("self"), 1);
    EXPECT_FALSE(Benchmark::CpuSecondsOf(-1));
}

} // namespace
} // namespace Tervallo::Testing
