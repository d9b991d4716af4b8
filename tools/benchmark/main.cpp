#include "app/WindowedGame.h"
#include "benchmark/Report.h"
#include "engine/base/CommandLine.h"
#include "engine/base/Log.h"
#include "engine/render/Renderer.h"

#include <filesystem>
#include <iostream>

namespace {

using namespace Tervallo;
using namespace Tervallo::Benchmark;

void ShowFirstPicture(const App::Application::Options& in_options) {
    App::WindowedGame game(in_options);
    game.ShowNextFrame();
    std::cout << "shown" << std::endl;
}

Starts TimeStarts(const std::string& in_scratch) {
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe");
    return Starts::Time(fmt::format("exec '{}' --first-picture --scratch '{}'", self.string(), in_scratch),
                        fmt::format("exec '{}/bare-window'", self.parent_path().string()));
}

void Measure(App::Application::Options in_options, const std::string& in_scratch) {
    Report report;
    std::cerr << "Starting the game and a bare window in turn...\n";
    report.starts = TimeStarts(in_scratch);

    Window window({.title = "Benchmark"});
    const auto newGame = [&](const char* in_folder) {
        in_options.runtime.screenSize = window.PixelSize();
        in_options.runtime.sound = SoundOutput::Device;
        in_options.runtime.saveFolder = in_scratch + in_folder;
        return in_options;
    };
    // The hour comes first, while the memory of this process has held no other game.
    std::cerr << "Playing an hour on the virtual clock...\n";
    report.hour = Hour::Play(newGame("/hour"), window);
    std::cerr << fmt::format("Playing with every frame drawn, at {} x {}...\n\n", window.PixelSize().x,
                             window.PixelSize().y);
    report.drawn = DrawnPlay::Play(newGame("/drawn"), window);
    window.GetRenderer().GiveUpMultisampling();
    report.drawnCheaply = DrawnPlay::Play(newGame("/drawn-cheaply"), window);
    report.Print();
}

void LogOnlyTrouble(Log::Level in_level, std::string_view in_text) {
    if (in_level != Log::Level::Info) {
        std::cerr << in_text << '\n';
    }
}

} // namespace

int main(int argc, char** argv) {
    std::string scratch;
    std::int64_t seed = 1;
    bool isFirstPictureOnly = false;
    CommandLine commandLine("Measures Tervallo's speed and memory. Start it with tools/benchmark/run.");
    commandLine.Add({"--scratch", "DIR", "An empty folder for the games' progress (required)", true}, scratch);
    commandLine.Add({"--seed", "N", "Seed the course's random draws"}, seed);
    commandLine.Add({.name = "--first-picture", .help = "Only start the game, and print a line when the menu is up"},
                    isFirstPictureOnly);
    if (const std::optional<int> status = commandLine.Parse(argc, argv)) {
        return *status;
    }
    Log::Redirect(LogOnlyTrouble);
    try {
        App::Application::Options options;
        options.runtime.seed = static_cast<std::uint64_t>(seed);
        options.runtime.saveFolder = scratch + "/start";
        isFirstPictureOnly ? ShowFirstPicture(options) : Measure(options, scratch);
        return Log::ErrorCount() == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
        return EXIT_FAILURE;
    }
}
