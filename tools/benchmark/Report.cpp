#include "benchmark/Report.h"

#include <fmt/core.h>

#include <algorithm>
#include <numeric>
#include <span>

namespace Tervallo::Benchmark {
namespace {

constexpr double MOST_FRAME_RATIO = 4;
constexpr double MOST_SLOW_FRAME_SECONDS = 0.001;
constexpr double MOST_DRAWN_RATIO = 12;
constexpr double MOST_START_RATIO = 1.7;
constexpr double MOST_MEMORY_RATIO = 1.5;
constexpr double MOST_DRIFT_PERCENT = 5;

std::string Duration(double in_seconds) {
    if (in_seconds < 0.0005) {
        return fmt::format("{:.1f} us", in_seconds * 1e6);
    }
    return in_seconds < 0.1 ? fmt::format("{:.2f} ms", in_seconds * 1e3) : fmt::format("{:.3f} s", in_seconds);
}

std::string Memory(double in_mebibytes) {
    return fmt::format("{:.1f} MiB", in_mebibytes);
}

struct Row {
    std::string figure;
    std::string measured;
    std::string floor;
    std::string ratio;
    std::string target;
    std::string verdict;

    void Print() const {
        fmt::print("{:<34}{:>10}   {:<32}{:>7}   {:<15}{}\n", figure, measured, floor, ratio, target, verdict);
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

    void PrintRatio(double in_most) const {
        const double ratio = measured / floor;
        Print(fmt::format("{:.2f} x", ratio), fmt::format("at most {} x", in_most), Verdict(ratio <= in_most));
    }
    void PrintDrift() const {
        const double percent = (measured / floor - 1) * 100;
        Print(fmt::format("{:+.1f}%", percent), fmt::format("within {}%", MOST_DRIFT_PERCENT),
              percent < -MOST_DRIFT_PERCENT ? "lower" : Verdict(percent <= MOST_DRIFT_PERCENT));
    }
    void Print(const std::string& in_ratio, const std::string& in_target, const char* in_verdict) const {
        Row{figure, format(measured), format(floor) + ' ' + floorName, in_ratio, in_target, in_verdict}.Print();
    }
};

void PrintFigures(const Starts& in_starts, const Hour& in_hour, const DrawnPlay& in_drawn) {
    const Hour::Minute& first = in_hour.minutes.front();
    const Hour::Minute& last = in_hour.minutes.back();
    const double mostMemory = std::ranges::max(in_hour.minutes, {}, &Hour::Minute::memory).memory;
    const FrameCost& slowest = in_hour.slowestCost;

    Row{"figure", "measured", "floor", "ratio", "target", ""}.Print();
    Comparison{"race frame without drawing", in_hour.cost.seconds, "in Box2D's step", in_hour.cost.solverSeconds,
               Duration}
        .PrintRatio(MOST_FRAME_RATIO);
    Comparison{"slowest 0.1% of those", slowest.seconds, "in Box2D's step", slowest.solverSeconds, Duration}.Print(
        "", "under " + Duration(MOST_SLOW_FRAME_SECONDS), Verdict(slowest.seconds < MOST_SLOW_FRAME_SECONDS));
    Comparison{"drawn race frame", in_drawn.raceFrameSeconds, "bare clear and swap", in_starts.bareFrameSeconds,
               Duration}
        .PrintRatio(MOST_DRAWN_RATIO);
    Comparison{"start to first picture", in_starts.gameSeconds, "bare window", in_starts.bareSeconds, Duration}
        .PrintRatio(MOST_START_RATIO);
    Comparison{"memory in a race", mostMemory, "bare window", in_starts.bareMemory, Memory}.PrintRatio(
        MOST_MEMORY_RATIO);
    Row{"allocations in quiet race frames",    std::to_string(in_hour.quietAllocations), "0", "", "none",
        Verdict(in_hour.quietAllocations == 0)}
        .Print();
    Comparison{"last minute of an hour: frame", last.cost.seconds, "first minute", first.cost.seconds, Duration}
        .PrintDrift();
    Comparison{"last minute of an hour: memory", last.memory, "first minute", first.memory, Memory}.PrintDrift();
}

double FrameSeconds(const Hour::Minute& in_minute) {
    return in_minute.cost.seconds;
}

std::string MeanFrame(std::span<const Hour::Minute> in_minutes) {
    const double sum = std::transform_reduce(in_minutes.begin(), in_minutes.end(), 0.0, std::plus(), FrameSeconds);
    return Duration(sum / static_cast<double>(in_minutes.size()));
}

void PrintHour(const Hour& in_hour) {
    constexpr std::size_t SETTLED_MINUTES = 10;
    const std::span minutes = in_hour.minutes;
    const auto [cheapest, dearest] = std::ranges::minmax(minutes, {}, FrameSeconds);
    fmt::print(
        "The hour: {} race frames in {} race(s), the very slowest {}; {} were quiet, and {} of those allocated.\n",
        in_hour.raceFrames, in_hour.races, Duration(in_hour.slowestSeconds), in_hour.quietFrames,
        in_hour.allocatingQuietFrames);
    fmt::print(
        "Each minute is on other road: its frames cost from {} to {}. The first {} minutes: {}; the last {}: {}.\n",
        Duration(FrameSeconds(cheapest)), Duration(FrameSeconds(dearest)), SETTLED_MINUTES,
        MeanFrame(minutes.first(SETTLED_MINUTES)), SETTLED_MINUTES, MeanFrame(minutes.last(SETTLED_MINUTES)));
}

void PrintDrawn(std::string_view in_how, const DrawnPlay& in_drawn, const Starts& in_starts) {
    fmt::print("Drawn {}: {} a race frame ({:.1f} x), the slowest {}; on the pages the slowest {}.\n", in_how,
               Duration(in_drawn.raceFrameSeconds), in_drawn.raceFrameSeconds / in_starts.bareFrameSeconds,
               Duration(in_drawn.slowestRaceFrameSeconds), Duration(in_drawn.slowestPageFrameSeconds));
}

} // namespace

void Report::Print() const {
    PrintFigures(starts, hour, drawn);
    fmt::print("\n");
    PrintHour(hour);
    PrintDrawn("as above, smoothed the way the game chose for this renderer", drawn, starts);
    PrintDrawn("with the edge filter, which a software renderer has from the start", drawnCheaply, starts);
}

} // namespace Tervallo::Benchmark
