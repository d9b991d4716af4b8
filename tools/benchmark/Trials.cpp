/*
 * Runs the three trials: a long play on the virtual clock with few race frames drawn, a shorter
 * play with every frame drawn, and repeated fresh starts of two commands. The two plays step a
 * MeteredGame in this process and sum up what each RunFrame reports; the starts read the lines
 * that child processes print and stamp them on arrival. A child that prints too little ends its
 * trial with an exception.
 */
#include "benchmark/Trials.h"

#include "benchmark/Gauges.h"
#include "engine/render/Window.h"

#include <algorithm>
#include <cstdio>
#include <span>
#include <sstream>

namespace Tervallo::Benchmark {
namespace {

constexpr int FRAMES_A_MINUTE = 3600;
constexpr int FRAMES_BETWEEN_PICTURES = 120;
constexpr std::size_t SLOWEST_ONE_IN = 1000;
constexpr int DRAWN_RACE_FRAMES = 600;
constexpr int DRAWN_RACES = 2;

/// Small, because the list of them lies in the memory that is being measured.
struct Sample {
    float seconds = 0;
    float solverSeconds = 0;
};

// No samples give zeros, as the division happens inside the loop.
FrameCost Mean(std::span<const Sample> in_samples) {
    FrameCost mean;
    for (const Sample& sample : in_samples) {
        mean.seconds += sample.seconds / static_cast<double>(in_samples.size());
        mean.solverSeconds += sample.solverSeconds / static_cast<double>(in_samples.size());
    }
    return mean;
}

// The values are taken by copy, so sorting leaves the caller's order alone. For an even count this
// is the upper of the middle two; the list must not be empty.
double Median(std::vector<double> in_values) {
    std::ranges::sort(in_values);
    return in_values[in_values.size() / 2];
}

void Show(MeteredGame& in_game, Window& in_window) {
    in_game.GetRuntime().Draw(in_window.GetRenderer());
    in_window.Present();
}

/// Each line that a process prints, with the seconds from its start to that line.
using Lines = std::vector<std::pair<double, std::string>>;

// Reading stops at in_lines, and pclose then waits for the child to end. The times are right only
// if the child flushes each line as it prints it. A line over 127 characters would count as
// several.
Lines Run(const std::string& in_command, std::size_t in_lines) {
    const Stopwatch stopwatch;
    const std::unique_ptr<std::FILE, decltype(&pclose)> output(popen(in_command.c_str(), "r"), pclose);
    Lines lines;
    for (std::array<char, 128> line{};
         output && lines.size() < in_lines && std::fgets(line.data(), line.size(), output.get());) {
        lines.emplace_back(stopwatch.Seconds(), line.data());
    }
    if (lines.size() < in_lines) {
        throw std::runtime_error("no picture from " + in_command);
    }
    return lines;
}

} // namespace

Hour Hour::Play(const App::Application::Options& in_options, Window& in_window, int in_minutes) {
    Hour hour;
    // Filled now, so that it takes as much memory in the first minute as in the last.
    std::vector<Sample> samples(static_cast<std::size_t>(in_minutes) * FRAMES_A_MINUTE);
    // The storage stays after clear. For 60 minutes it has room for 216000 samples of 8 bytes, and
    // at most one is added a frame, so the list does not grow during the play.
    samples.clear();

    MeteredGame game(in_options);
    for (int minute = 0; minute < in_minutes; ++minute) {
        const std::size_t firstSample = samples.size();
        for (int count = 0; count < FRAMES_A_MINUTE; ++count) {
            const MeteredGame::Frame frame = game.RunFrame();
            if (frame.isRace) {
                samples.push_back({static_cast<float>(frame.seconds), static_cast<float>(frame.solverSeconds)});
            }
            if (frame.isRace && frame.isQuiet) {
                ++hour.quietFrames;
                hour.allocatingQuietFrames += frame.allocations > 0 ? 1 : 0;
                hour.quietAllocations += frame.allocations;
            }
            // Drawing happens after RunFrame has returned its figures, so it does not enter the
            // frame's seconds.
            if (!frame.isRace || count % FRAMES_BETWEEN_PICTURES == 0) {
                Show(game, in_window);
            }
        }
        hour.minutes.push_back({Mean(std::span(samples).subspan(firstSample)), ResidentMebibytes()});
    }

    // Sorting must wait until here, because each minute's mean needs its samples in the order of
    // play.
    std::ranges::sort(samples, std::greater(), &Sample::seconds);
    hour.races = game.RacesStarted();
    hour.raceFrames = static_cast<int>(samples.size());
    hour.cost = Mean(samples);
    // Of 200000 race frames this averages the 200 slowest; below 1000 the span is empty and the
    // mean zero.
    hour.slowestCost = Mean(std::span(samples).first(samples.size() / SLOWEST_ONE_IN));
    hour.slowestSeconds = samples.front().seconds;
    return hour;
}

DrawnPlay DrawnPlay::Play(const App::Application::Options& in_options, Window& in_window) {
    DrawnPlay play;
    MeteredGame game(in_options);
    game.RunFrame();
    Show(game, in_window);
    while (play.raceFrames < DRAWN_RACES * DRAWN_RACE_FRAMES) {
        const MeteredGame::Frame frame = game.RunFrame();
        const Stopwatch drawing;
        Show(game, in_window);
        const double seconds = frame.seconds + drawing.Seconds();
        double& slowest = frame.isRace ? play.slowestRaceFrameSeconds : play.slowestPageFrameSeconds;
        slowest = std::max(slowest, seconds);
        if (frame.isRace) {
            // Each race frame adds its share of the 1200, so the sum ends as the mean.
            play.raceFrameSeconds += seconds / (DRAWN_RACES * DRAWN_RACE_FRAMES);
            if (++play.raceFrames % DRAWN_RACE_FRAMES == 0) {
                game.GiveUp();
            }
        }
    }
    return play;
}

Starts Starts::Time(const std::string& in_gameCommand, const std::string& in_bareCommand, int in_runs) {
    std::vector<double> game;
    std::vector<double> menu;
    std::vector<double> bare;
    std::vector<double> bareFrame;
    std::vector<double> bareFrameCpu;
    std::vector<double> bareMemory;
    for (int run = 0; run < in_runs; ++run) {
        const Lines gameLines = Run(in_gameCommand, 2);
        game.push_back(gameLines[0].first);
        menu.push_back(gameLines[1].first);
        const Lines bareLines = Run(in_bareCommand, 2);
        bare.push_back(bareLines[0].first);
        // The order is that of the bare window's second line: frame seconds, memory, CPU seconds.
        // Each emplace_back adds a zero and hands back a reference for the stream to fill.
        if (!(std::istringstream(bareLines[1].second) >> bareFrame.emplace_back() >> bareMemory.emplace_back() >>
              bareFrameCpu.emplace_back())) {
            throw std::runtime_error("no figures from " + in_bareCommand);
        }
    }
    return {.gameSeconds = Median(game),
            .menuSeconds = Median(menu),
            .bareSeconds = Median(bare),
            .bareFrameSeconds = Median(bareFrame),
            .bareFrameCpuSeconds = Median(bareFrameCpu),
            .bareMemory = Median(bareMemory)};
}

} // namespace Tervallo::Benchmark
