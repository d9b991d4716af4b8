// The three trials that the figures come from. Times are real seconds, memory is resident MiB.
#pragma once

#include "benchmark/MeteredGame.h"

namespace Tervallo::Benchmark {

/// The mean cost of some race frames.
struct FrameCost {
    double seconds = 0;
    double solverSeconds = 0;
};

/// An hour of races on the virtual clock, with a picture every two seconds, so that what is seen comes into memory.
struct Hour {
    struct Minute {
        FrameCost cost;
        double memory = 0; ///< At its end.
    };

    int races = 0;
    int raceFrames = 0;
    FrameCost cost;
    FrameCost slowestCost; ///< Of the slowest frames, one in a thousand.
    double slowestSeconds = 0;
    int quietFrames = 0;
    int allocatingQuietFrames = 0;
    std::int64_t quietAllocations = 0;
    std::vector<Minute> minutes;

    [[nodiscard]] static Hour Play(const App::Application::Options& in_options, Window& in_window);
};

/// A new game in which every frame is drawn and shown: the menu, a race, the game-over page, and so on.
struct DrawnPlay {
    int raceFrames = 0;
    double raceFrameSeconds = 0;
    double slowestRaceFrameSeconds = 0;
    double slowestPageFrameSeconds = 0; ///< The very first picture apart, which counts as the start.

    [[nodiscard]] static DrawnPlay Play(const App::Application::Options& in_options, Window& in_window);
};

/// Medians over fresh processes, the game's and the bare window's in turn.
struct Starts {
    static constexpr int RUNS = 7;

    double gameSeconds = 0;
    double bareSeconds = 0;
    double bareFrameSeconds = 0;
    double bareMemory = 0;

    /// Each shell command prints a line as soon as its first picture is up.
    [[nodiscard]] static Starts Time(const std::string& in_gameCommand, const std::string& in_bareCommand);
};

} // namespace Tervallo::Benchmark
