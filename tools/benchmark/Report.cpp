/*
 * Turns the finished measurements into text on stdout: a table of figures with verdicts, a table
 * of contenders side by side, and some sentences on the play behind them. A Comparison formats
 * both its numbers with one function, works out a ratio or a drift and hands the cells to Row,
 * which lays out the columns. The verdicts are words in the output and have no effect on the exit
 * status. The hour must hold at least ten minutes, because the closing sentences take its first
 * and last ten.
 */
#include "benchmark/Report.h"

#include <fmt/core.h>

#include <algorithm>
#include <numeric>
#include <span>

namespace Tervallo::Benchmark {
namespace {

// The ratios are limits on a measure divided by its floor; a ratio equal to its limit still counts
// as met.
constexpr double MOST_FRAME_RATIO = 4;
constexpr double MOST_SLOW_FRAME_SECONDS = 0.001;
constexpr double MOST_DRAWN_RATIO = 12;
constexpr double MOST_START_RATIO = 1.7;
constexpr double MOST_MEMORY_RATIO = 1.6;
/// Half of what a frame cost on software GL when these targets were set: 85 ms in a race, 104 ms at the menu.
constexpr double MOST_RACE_FRAME_CPU_SECONDS = 0.085 / 2;
constexpr double MOST_MENU_FRAME_CPU_SECONDS = 0.104 / 2;
constexpr double MOST_PAUSED_CORE_PERCENT = 2;
constexpr double MOST_DRIFT_PERCENT = 5;

// The unit follows the size: 0.00025 gives 250.0 us, 0.0425 gives 42.50 ms and 1.2 gives 1.200 s.
std::string Duration(double in_seconds) {
    if (in_seconds < 0.0005) {
        return fmt::format("{:.1f} us", in_seconds * 1e6);
    }
    return in_seconds < 0.1 ? fmt::format("{:.2f} ms", in_seconds * 1e3) : fmt::format("{:.3f} s", in_seconds);
}

std::string Memory(double in_mebibytes) {
    return fmt::format("{:.1f} MiB", in_mebibytes);
}

std::string Cores(double in_cores) {
    return fmt::format("{:.2f} cores", in_cores);
}

// One line of the table, with each cell already text. Printing pads a short cell to its column but
// does not cut a long one, which pushes the rest of the line to the right.
struct Row {
    std::string figure;
    std::string measured;
    std::string floor;
    std::string ratio;
    std::string target;
    std::string verdict;

    void Print() const {
        fmt::print("{:<34}{:>10}   {:<32}{:>7}   {:<18}{}\n", figure, measured, floor, ratio, target, verdict);
    }
};

const char* Verdict(bool in_isMet) {
    return in_isMet ? "met" : "MISSED";
}

/// A measure and what it is held against, in one unit.
struct Comparison {
    std::string figure;
    double measured;
    std::string floorName;
    double floor;
    std::string (*format)(double);

    // With 30 ms measured over a floor of 10 ms and a limit of 4, this prints 3.00 x and met. The
    // floor must not be zero.
    void PrintRatio(double in_most) const {
        const double ratio = measured / floor;
        Print(fmt::format("{:.2f} x", ratio), fmt::format("at most {} x", in_most), Verdict(ratio <= in_most));
    }
    // Compares a later value with an earlier one, held in floor. Against 100, a value of 103 is
    // +3.0% and met, 106 is MISSED, and 94 is marked lower instead of missed.
    void PrintDrift() const {
        const double percent = (measured / floor - 1) * 100;
        Print(fmt::format("{:+.1f}%", percent), fmt::format("within {}%", MOST_DRIFT_PERCENT),
              percent < -MOST_DRIFT_PERCENT ? "lower" : Verdict(percent <= MOST_DRIFT_PERCENT));
    }
    void Print(const std::string& in_ratio, const std::string& in_target, const char* in_verdict) const {
        Row{figure, format(measured), format(floor) + ' ' + floorName, in_ratio, in_target, in_verdict}.Print();
    }
};

void PrintFigures(const Report& in_report) {
    const Starts& starts = in_report.starts;
    const Hour& hour = in_report.hour;
    // Both ends are read without a check, so there must be at least one minute.
    const Hour::Minute& first = hour.minutes.front();
    const Hour::Minute& last = hour.minutes.back();
    // The highest of the readings at the minutes' ends, so a short peak within a minute does not
    // show.
    const double mostMemory = std::ranges::max(hour.minutes, {}, &Hour::Minute::memory).memory;
    const FrameCost& slowest = hour.slowestCost;

    Row{"figure", "measured", "floor", "ratio", "target", ""}.Print();
    Comparison{"race frame without drawing", hour.cost.seconds, "in Box2D's step", hour.cost.solverSeconds, Duration}
        .PrintRatio(MOST_FRAME_RATIO);
    Comparison{"slowest 0.1% of those", slowest.seconds, "in Box2D's step", slowest.solverSeconds, Duration}.Print(
        "", "under " + Duration(MOST_SLOW_FRAME_SECONDS), Verdict(slowest.seconds < MOST_SLOW_FRAME_SECONDS));
    Comparison{"drawn race frame", in_report.drawn.raceFrameSeconds, "bare clear and swap", starts.bareFrameSeconds,
               Duration}
        .PrintRatio(MOST_DRAWN_RATIO);
    Comparison{"start to the menu in sight", starts.menuSeconds, "bare window", starts.bareSeconds, Duration}
        .PrintRatio(MOST_START_RATIO);
    Comparison{"  of which to the first picture", starts.gameSeconds, "bare window", starts.bareSeconds, Duration}
        .Print(fmt::format("{:.2f} x", starts.gameSeconds / starts.bareSeconds), "", "");
    Comparison{"memory in a race", mostMemory, "bare window", starts.bareMemory, Memory}.PrintRatio(MOST_MEMORY_RATIO);
    // The ratio to the bare window is shown, but the verdict rests on the absolute CPU time per
    // frame.
    const auto printCpu = [&](const char* in_figure, const Load& in_load, double in_most) {
        Comparison{in_figure, in_load.CpuPerFrame(), "bare clear and swap", starts.bareFrameCpuSeconds, Duration}.Print(
            fmt::format("{:.1f} x", in_load.CpuPerFrame() / starts.bareFrameCpuSeconds), "at most " + Duration(in_most),
            Verdict(in_load.CpuPerFrame() <= in_most));
    };
    printCpu("CPU of a drawn race frame", in_report.race, MOST_RACE_FRAME_CPU_SECONDS);
    printCpu("CPU of a drawn idle menu frame", in_report.menu, MOST_MENU_FRAME_CPU_SECONDS);
    // A value of 0.015 cores becomes 1.50% and meets the limit of 2%.
    const double pausedPercent = in_report.paused.Cores() * 100;
    Row{"CPU while paused",
        fmt::format("{:.2f}%", pausedPercent),
        "of a core",
        "",
        fmt::format("under {}%", MOST_PAUSED_CORE_PERCENT),
        Verdict(pausedPercent < MOST_PAUSED_CORE_PERCENT)}
        .Print();
    // The count is exact, so a single allocation in a quiet race frame is a miss.
    Row{"allocations in quiet race frames", std::to_string(hour.quietAllocations), "0", "", "none",
        Verdict(hour.quietAllocations == 0)}
        .Print();
    Comparison{"last minute of play: frame", last.cost.seconds, "first minute", first.cost.seconds, Duration}
        .PrintDrift();
    Comparison{"last minute of play: memory", last.memory, "first minute", first.memory, Memory}.PrintDrift();
}

// A dash stands for a value that was not taken, such as the start time of a game that showed no
// picture.
std::string Maybe(const std::optional<double>& in_value, std::string (*in_format)(double)) {
    return in_value ? in_format(*in_value) : "-";
}

// Callers pass true for the game and false for a peer, whose frame rate is unknown and so left
// out.
std::string CoresAt(const std::optional<Load>& in_load, bool in_isCounted) {
    if (!in_load) {
        return "-";
    }
    return in_isCounted ? fmt::format("{} at {:.0f} fps", Cores(in_load->Cores()), in_load->FramesPerSecond())
                        : Cores(in_load->Cores());
}

void PrintSideBySide(std::span<const Contender> in_contenders) {
    // Prints one figure for all contenders: in_cell is called with each in turn and gives the text
    // of its column.
    const auto row = [&](const char* in_figure, auto&& in_cell) {
        std::string line = fmt::format("{:<28}", in_figure);
        for (const Contender& contender : in_contenders) {
            line += fmt::format("{:<24}", in_cell(contender));
        }
        fmt::print("{}\n", line);
    };
    row("", [](const Contender& in_contender) { return in_contender.name; });
    row("start to first picture",
        [](const Contender& in_contender) { return Maybe(in_contender.startSeconds, Duration); });
    row("peak memory in play", [](const Contender& in_contender) {
        return Maybe(in_contender.play ? std::optional(in_contender.play->peakMemory) : std::nullopt, Memory);
    });
    row("CPU at the idle menu",
        [](const Contender& in_contender) { return CoresAt(in_contender.menu, !in_contender.isPeer); });
    row("CPU in play", [](const Contender& in_contender) { return CoresAt(in_contender.play, !in_contender.isPeer); });
}

double FrameSeconds(const Hour::Minute& in_minute) {
    return in_minute.cost.seconds;
}

// An unweighted mean of the minutes' own means, so a minute with few race frames counts as much as
// a full one. An empty span would divide zero by zero.
std::string MeanFrame(std::span<const Hour::Minute> in_minutes) {
    const double sum = std::transform_reduce(in_minutes.begin(), in_minutes.end(), 0.0, std::plus(), FrameSeconds);
    return Duration(sum / static_cast<double>(in_minutes.size()));
}

void PrintHour(const Hour& in_hour) {
    // In a play of 20 minutes the two spans are minutes 1 to 10 and 11 to 20; in a shorter one
    // they would overlap.
    constexpr std::size_t SETTLED_MINUTES = 10;
    const std::span minutes = in_hour.minutes;
    const auto [cheapest, dearest] = std::ranges::minmax(minutes, {}, FrameSeconds);
    fmt::print(
        "The play: {} race frames in {} race(s), the very slowest {}; {} were quiet, and {} of those allocated.\n",
        in_hour.raceFrames, in_hour.races, Duration(in_hour.slowestSeconds), in_hour.quietFrames,
        in_hour.allocatingQuietFrames);
    fmt::print(
        "Each minute is on other road: its frames cost from {} to {}. The first {} minutes: {}; the last {}: {}.\n",
        Duration(FrameSeconds(cheapest)), Duration(FrameSeconds(dearest)), SETTLED_MINUTES,
        MeanFrame(minutes.first(SETTLED_MINUTES)), SETTLED_MINUTES, MeanFrame(minutes.last(SETTLED_MINUTES)));
}

// The ratio is to the bare window's median frame time, which was measured in processes of its own.
void PrintDrawn(std::string_view in_how, const DrawnPlay& in_drawn, const Starts& in_starts) {
    fmt::print("Drawn {}: {} a race frame ({:.1f} x), the slowest {}; on the pages the slowest {}.\n", in_how,
               Duration(in_drawn.raceFrameSeconds), in_drawn.raceFrameSeconds / in_starts.bareFrameSeconds,
               Duration(in_drawn.slowestRaceFrameSeconds), Duration(in_drawn.slowestPageFrameSeconds));
}

} // namespace

void Report::Print() const {
    PrintFigures(*this);
    fmt::print("\n");
    PrintSideBySide(sideBySide);
    fmt::print("\n");
    PrintHour(hour);
    PrintDrawn("as above, smoothed the way the game chose for this renderer", drawn, starts);
    PrintDrawn("with the edge filter, which a software renderer has from the start", drawnCheaply, starts);
    fmt::print("Paced at 60 frames a second: the idle menu drew {:.0f} a second, the race {:.0f}, the paused game "
               "{:.0f}.\n",
               menu.FramesPerSecond(), race.FramesPerSecond(), paused.FramesPerSecond());
}

} // namespace Tervallo::Benchmark
