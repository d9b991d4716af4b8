/*
 * Runs the whole benchmark, or one of two smaller jobs for which it starts itself again as a
 * child. Measure times the starts, then the contenders' CPU, then the plays in this process, and
 * fills a Report that is printed at the end. With --first-picture the program shows the menu and
 * prints two lines for Starts::Time; with --load it measures one activity for ReadLoad. Progress
 * and trouble go to stderr, which keeps stdout for results. The order inside Measure matters,
 * since the trials share one display and memory is read from this process.
 */
#include "app/WindowedGame.h"
#include "benchmark/Gauges.h"
#include "benchmark/Loads.h"
#include "benchmark/MenuSight.h"
#include "benchmark/Peers.h"
#include "benchmark/Processes.h"
#include "benchmark/Report.h"
#include "engine/base/CommandLine.h"
#include "engine/base/Log.h"
#include "engine/render/Renderer.h"

#include <algorithm>
#include <filesystem>
#include <iostream>

namespace {

using namespace Tervallo;
using namespace Tervallo::Benchmark;

/// The page's entrance takes well under a second; a menu that has not come by then never will.
constexpr double MOST_ENTRANCE_SECONDS = 10;

/// How long each CPU figure is taken over, and how many starts the medians are of.
struct Span {
    double loadSeconds;
    int starts;
    int minutes;
};
constexpr Span FULL{.loadSeconds = 30, .starts = 7, .minutes = 60};
// PrintHour sets the first ten minutes beside the last ten, and 20 is the shortest play in which
// these do not overlap.
constexpr Span QUICK{.loadSeconds = 8, .starts = 3, .minutes = 20};

// The parent stamps each line as it reads it, and std::endl is what sends the line through the
// pipe at once. The words themselves are not checked, just their times.
void ShowMenu(const App::Application::Options& in_options) {
    App::WindowedGame game(in_options);
    game.ShowNextFrame();
    std::cout << "shown" << std::endl;
    for (const Stopwatch entrance; !IsMenuInSight(); game.ShowNextFrame()) {
        if (entrance.Seconds() > MOST_ENTRANCE_SECONDS) {
            throw std::runtime_error("The menu did not come into sight");
        }
    }
    std::cout << "menu" << std::endl;
}

// The link is resolved here because /proc/self/exe would mean another program inside the shell
// that runs the command.
std::string Self() {
    return std::filesystem::read_symlink("/proc/self/exe").string();
}

Starts TimeStarts(const std::string& in_scratch, int in_runs) {
    return Starts::Time(fmt::format("exec '{}' --first-picture --scratch '{}'", Self(), in_scratch),
                        fmt::format("exec '{}/bare-window'", std::filesystem::path(Self()).parent_path().string()),
                        in_runs);
}

// Each activity gets a folder of its own in the scratch folder, so that one does not find the
// progress of another.
Load ReadLoad(const char* in_activity, const std::string& in_scratch, double in_seconds) {
    return Load::Read(fmt::format("exec '{}' --load {} --seconds {} --scratch '{}/{}'", Self(), in_activity, in_seconds,
                                  in_scratch, in_activity));
}

/// Medians of each, started in turn.
void TimeStartsSideBySide(std::vector<Contender>& in_contenders, int in_runs) {
    std::cerr << "Starting each game in turn, and watching for its first picture...\n";
    std::vector<std::vector<double>> seconds(in_contenders.size());
    for (int run = 0; run < in_runs; ++run) {
        for (std::size_t index = 0; index < in_contenders.size(); ++index) {
            // A start that showed no picture is left out of the median; a contender without any
            // keeps a null time and is printed as a dash.
            if (const std::optional<double> start = TimeToPicture(in_contenders[index].menuCommand)) {
                seconds[index].push_back(*start);
            }
        }
    }
    for (std::size_t index = 0; index < in_contenders.size(); ++index) {
        if (!seconds[index].empty()) {
            std::ranges::sort(seconds[index]);
            in_contenders[index].startSeconds = seconds[index][seconds[index].size() / 2];
        }
    }
}

void Measure(App::Application::Options in_options, const std::string& in_scratch, const Span& in_span) {
    Report report;
    std::cerr << "Starting the game and a bare window in turn...\n";
    report.starts = TimeStarts(in_scratch, in_span.starts);

    // The game has no playCommand, because its load in play is taken through ReadLoad. It goes in
    // before the peers, so that front() below is the game.
    report.sideBySide.push_back(
        {.name = "Tervallo",
         .menuCommand = fmt::format("exec '{}/tervallo' --save-dir '{}/outside' >/dev/null 2>&1",
                                    std::filesystem::path(Self()).parent_path().string(), in_scratch),
         .isPeer = false});
    std::ranges::move(Peers::Installed(in_scratch), std::back_inserter(report.sideBySide));
    TimeStartsSideBySide(report.sideBySide, in_span.starts);
    for (Contender& contender : report.sideBySide) {
        std::cerr << fmt::format("Measuring the CPU of {} at its menu...\n", contender.name);
        // A peer is watched from outside after a warm-up, while the game measures itself in a
        // child process.
        contender.menu = contender.isPeer
                             ? Load::Watch(contender.menuCommand, Peers::WARM_UP_SECONDS, in_span.loadSeconds)
                             : ReadLoad("menu", in_scratch, in_span.loadSeconds);
    }
    for (Contender& contender : report.sideBySide) {
        std::cerr << fmt::format("Measuring the CPU of {} in play...\n", contender.name);
        contender.play = contender.isPeer
                             ? Load::Watch(contender.playCommand, Peers::WARM_UP_SECONDS, in_span.loadSeconds)
                             : ReadLoad("race", in_scratch, in_span.loadSeconds);
    }
    // Both are set: the game is not a peer, so ReadLoad filled them in the loops above.
    report.menu = *report.sideBySide.front().menu;
    report.race = *report.sideBySide.front().play;
    report.paused = ReadLoad("paused", in_scratch, in_span.loadSeconds);

    // The window opens after the starts seen from outside, as TimeToPicture needs a bare display.
    Window window({.title = "Benchmark"});
    // Changes the local options and returns a copy, with a separate save folder for each play.
    const auto newGame = [&](const char* in_folder) {
        in_options.runtime.screenSize = window.PixelSize();
        in_options.runtime.sound = SoundOutput::Device;
        in_options.runtime.saveFolder = in_scratch + in_folder;
        return in_options;
    };
    // The hour comes first, while the memory of this process has held no other game.
    std::cerr << fmt::format("Playing {} minutes on the virtual clock...\n", in_span.minutes);
    report.hour = Hour::Play(newGame("/hour"), window, in_span.minutes);
    std::cerr << fmt::format("Playing with every frame drawn, at {} x {}...\n\n", window.PixelSize().x,
                             window.PixelSize().y);
    report.drawn = DrawnPlay::Play(newGame("/drawn"), window);
    // This changes the renderer of the window that both drawn plays share, so it must come after
    // the first of them.
    window.GetRenderer().GiveUpMultisampling();
    report.drawnCheaply = DrawnPlay::Play(newGame("/drawn-cheaply"), window);
    report.Print();
}

// Info lines are dropped, and the rest go to stderr, which popen does not capture.
void LogOnlyTrouble(Log::Level in_level, std::string_view in_text) {
    if (in_level != Log::Level::Info) {
        std::cerr << in_text << '\n';
    }
}

} // namespace

int main(int argc, char** argv) {
    std::string scratch;
    std::string activity;
    std::int64_t seed = 1;
    std::int64_t seconds = FULL.loadSeconds;
    bool isFirstPictureOnly = false;
    bool isQuick = false;
    CommandLine commandLine("Measures Tervallo's speed and memory. Start it with tools/benchmark/run.");
    commandLine.Add({"--scratch", "DIR", "An empty folder for the games' progress (required)", true}, scratch);
    commandLine.Add({"--seed", "N", "Seed the course's random draws"}, seed);
    commandLine.Add({.name = "--quick", .help = "Fewer starts, shorter spans and a shorter play: about a minute"},
                    isQuick);
    commandLine.Add({.name = "--first-picture",
                     .help = "Only start the game, and print a line at its first picture and another when the menu "
                             "is in sight"},
                    isFirstPictureOnly);
    commandLine.Add({"--load", "ACTIVITY", "Only play (menu, race or paused), and print the CPU that it takes"},
                    activity);
    commandLine.Add({"--seconds", "N", "How long --load measures"}, seconds);
    if (const std::optional<int> status = commandLine.Parse(argc, argv)) {
        return *status;
    }
    Log::Redirect(LogOnlyTrouble);
    try {
        App::Application::Options options;
        options.runtime.seed = static_cast<std::uint64_t>(seed);
        options.runtime.saveFolder = scratch + "/start";
        if (isFirstPictureOnly) {
            ShowMenu(options);
        } else if (!activity.empty()) {
            // ReadLoad has already put the activity's name into the path, so nothing is added.
            options.runtime.saveFolder = scratch;
            Load::Measure(ActivityNamed(activity), static_cast<double>(seconds), options);
        } else {
            Measure(options, scratch, isQuick ? QUICK : FULL);
        }
        // An error that was logged without an exception still makes the run fail.
        return Log::ErrorCount() == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
        return EXIT_FAILURE;
    }
}
