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
constexpr int MINUTES = 60;
constexpr int FRAMES_BETWEEN_PICTURES = 120;
constexpr std::size_t SLOWEST_ONE_IN = 1000;
constexpr int DRAWN_RACE_FRAMES = 600;
constexpr int DRAWN_RACES = 2;

/// Small, because the list of them lies in the memory that is being measured.
struct Sample {
    float seconds = 0;
    float solverSeconds = 0;
};

FrameCost Mean(std::span<const Sample> in_samples) {
    FrameCost mean;
    for (const Sample& sample : in_samples) {
        mean.seconds += sample.seconds / static_cast<double>(in_samples.size());
        mean.solverSeconds += sample.solverSeconds / static_cast<double>(in_samples.size());
    }
    return mean;
}

double Median(std::vector<double> in_values) {
    std::ranges::sort(in_values);
    return in_values[in_values.size() / 2];
}

void Show(MeteredGame& in_game, Window& in_window) {
    in_game.GetRuntime().Draw(in_window.GetRenderer());
    in_window.Present();
}

struct Launch {
    double secondsToFirstLine = 0;
    std::string secondLine;
};

Launch Run(const std::string& in_command) {
    const Stopwatch stopwatch;
    const std::unique_ptr<std::FILE, decltype(&pclose)> output(popen(in_command.c_str(), "r"), pclose);
    std::array<char, 128> line{};
    if (!output || !std::fgets(line.data(), line.size(), output.get())) {
        throw std::runtime_error("no picture from " + in_command);
    }
    const double seconds = stopwatch.Seconds();
    return {seconds, std::fgets(line.data(), line.size(), output.get()) ? line.data() : ""};
}

} // namespace

Hour Hour::Play(const App::Application::Options& in_options, Window& in_window) {
    Hour hour;
    // Filled now, so that it takes as much memory in the first minute as in the last.
    std::vector<Sample> samples(std::size_t{MINUTES} * FRAMES_A_MINUTE);
    samples.clear();

    MeteredGame game(in_options);
    for (int minute = 0; minute < MINUTES; ++minute) {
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
            if (!frame.isRace || count % FRAMES_BETWEEN_PICTURES == 0) {
                Show(game, in_window);
            }
        }
        hour.minutes.push_back({Mean(std::span(samples).subspan(firstSample)), ResidentMebibytes()});
    }

    std::ranges::sort(samples, std::greater(), &Sample::seconds);
    hour.races = game.RacesStarted();
    hour.raceFrames = static_cast<int>(samples.size());
    hour.cost = Mean(samples);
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
            play.raceFrameSeconds += seconds / (DRAWN_RACES * DRAWN_RACE_FRAMES);
            if (++play.raceFrames % DRAWN_RACE_FRAMES == 0) {
                game.GiveUp();
            }
        }
    }
    return play;
}

Starts Starts::Time(const std::string& in_gameCommand, const std::string& in_bareCommand) {
    std::vector<double> game;
    std::vector<double> bare;
    std::vector<double> bareFrame;
    std::vector<double> bareMemory;
    for (int run = 0; run < RUNS; ++run) {
        game.push_back(Run(in_gameCommand).secondsToFirstLine);
        const Launch launch = Run(in_bareCommand);
        bare.push_back(launch.secondsToFirstLine);
        if (!(std::istringstream(launch.secondLine) >> bareFrame.emplace_back() >> bareMemory.emplace_back())) {
            throw std::runtime_error("no figures from " + in_bareCommand);
        }
    }
    return {Median(game), Median(bare), Median(bareFrame), Median(bareMemory)};
}

} // namespace Tervallo::Benchmark
