// The three trials that the figures come from. Times are real seconds, memory is resident MiB.
#pragma once

#include "benchmark/MeteredGame.h"

namespace Tervallo::Benchmark {

/// The mean cost of some race frames.
struct FrameCost {
    double seconds = 0;
    double solverSeconds = 0;
};

/// An hour of races (or the minutes given) on the virtual clock, with a picture every two seconds, so that what is seen
/// comes into memory.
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

    [[nodiscard]] static Hour Play(const App::Application::Options& in_options, Window& in_window, int in_minutes);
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
    double gameSeconds = 0; ///< To its first picture.
    double menuSeconds = 0; ///< To the first picture in which the player sees the menu whole.
    double bareSeconds = 0;
    double bareFrameSeconds = 0;
    double bareFrameCpuSeconds = 0; ///< Of the whole process.
    double bareMemory = 0;

    /// The game's command prints a line at its first picture and another when the menu is in sight; the bare
    /// window's, one at its first picture and one with its figures.
    [[nodiscard]] static Starts Time(const std::string& in_gameCommand, const std::string& in_bareCommand, int in_runs);
};

} // namespace Tervallo::Benchmark
