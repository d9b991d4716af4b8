/*
 * Measures the cost of playing in two ways. From inside, Measure runs a race or the game's own
 * window through Meter, which warms up, counts pictures and takes the clocks; it prints one line,
 * which Read parses in the process that started it. From outside, Watch starts a command and
 * samples its CPU time twice, without knowing anything of its frames.
 */
#include "benchmark/Loads.h"

#include "app/WindowedGame.h"
#include "benchmark/Gauges.h"
#include "benchmark/MeteredGame.h"
#include "benchmark/Processes.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"

#include <SDL.h>
#include <fmt/core.h>

#include <array>
#include <cstdio>
#include <iostream>
#include <sstream>
#include <thread>

namespace Tervallo::Benchmark {
namespace {

/// Long enough for the menu's entrance, or for the first race to be under way.
constexpr double WARM_UP_SECONDS = 3;

/// Takes the figures of whatever the loop does for that long, after its warm-up.
template <class ShowFrame>
Load Meter(double in_seconds, ShowFrame&& in_showFrame, const std::function<void()>& in_afterWarmUp = {}) {
    for (const Stopwatch warmUp; warmUp.Seconds() < WARM_UP_SECONDS;) {
        in_showFrame();
    }
    // The extra frame lets the game act on what the callback did, such as a pushed event, before
    // the clocks start.
    if (in_afterWarmUp) {
        in_afterWarmUp();
        in_showFrame();
    }
    Load load;
    // Only the difference counts, so the CPU time of starting and warming up is left out. The peak
    // memory below does include them.
    const double cpuSeconds = ProcessCpuSeconds();
    const Stopwatch stopwatch;
    while (stopwatch.Seconds() < in_seconds) {
        // A paused game returns without a picture.
        load.frames += in_showFrame() ? 1 : 0;
    }
    load.seconds = stopwatch.Seconds();
    load.cpuSeconds = ProcessCpuSeconds() - cpuSeconds;
    load.peakMemory = PeakMebibytesOf("self");
    return load;
}

/// As the window reports it when the player turns to another window.
void LoseFocus() {
    // The event goes through SDL's queue, so the game meets it when it next polls, on the same
    // path as a real loss of focus.
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    SDL_PushEvent(&event);
}

// The options are taken by value, so the screen size and sound set here do not reach the caller.
// The window comes first because its pixel size goes into the game's options.
Load MeasureRace(double in_seconds, App::Application::Options in_options) {
    Window window({.title = "Benchmark"});
    in_options.runtime.screenSize = window.PixelSize();
    in_options.runtime.sound = SoundOutput::Device;
    MeteredGame game(in_options);
    return Meter(in_seconds, [&] {
        // Paced as the game's own window paces it, giving up multisampling where it would.
        window.WaitForFrame(60);
        game.RunFrame();
        game.GetRuntime().Draw(window.GetRenderer());
        window.Present();
        return true;
    });
}

} // namespace

Load::Activity ActivityNamed(std::string_view in_name) {
    if (in_name == "menu") {
        return Load::Activity::IdleMenu;
    }
    if (in_name == "race") {
        return Load::Activity::Race;
    }
    if (in_name == "paused") {
        return Load::Activity::Paused;
    }
    throw std::runtime_error(fmt::format("No such activity: {} (menu, race or paused)", in_name));
}

void Load::Measure(Activity in_activity, double in_seconds, const App::Application::Options& in_options) {
    Load load;
    if (in_activity == Activity::Race) {
        load = MeasureRace(in_seconds, in_options);
    } else {
        App::WindowedGame game(in_options);
        const auto showFrame = [&] { return game.ShowNextFrame(); };
        load = in_activity == Activity::Paused ? Meter(in_seconds, showFrame, LoseFocus) : Meter(in_seconds, showFrame);
    }
    // Read takes the figures in this same order, so the two must change together. The flush sends
    // the line off at once.
    std::cout << fmt::format("{} {} {} {}", load.cpuSeconds, load.seconds, load.frames, load.peakMemory) << std::endl;
}

Load Load::Read(const std::string& in_command) {
    // The deleter closes the pipe and waits for the command to end, also when the throw below
    // leaves early. It is not called for a null pointer.
    const std::unique_ptr<std::FILE, decltype(&pclose)> output(popen(in_command.c_str(), "r"), pclose);
    std::array<char, 256> line{};
    Load load;
    // Only the first line is read, up to 255 characters, so the command must print nothing ahead
    // of its figures.
    if (!output || !std::fgets(line.data(), line.size(), output.get()) ||
        !(std::istringstream(line.data()) >> load.cpuSeconds >> load.seconds >> load.frames >> load.peakMemory)) {
        throw std::runtime_error("no figures from " + in_command);
    }
    return load;
}

std::optional<Load> Load::Watch(const std::string& in_command, double in_warmUpSeconds, double in_seconds) {
    const pid_t process = Spawn(in_command);
    const auto sleep = [](double in_span) { std::this_thread::sleep_for(std::chrono::duration<double>(in_span)); };
    sleep(in_warmUpSeconds);
    const std::optional<double> before = CpuSecondsOf(process);
    const Stopwatch stopwatch;
    sleep(in_seconds);
    const std::optional<double> after = CpuSecondsOf(process);
    // Read before Stop, while the process can still be looked up. The frames stay 0, so the
    // figures per frame mean nothing for a watched process.
    Load load{.seconds = stopwatch.Seconds(), .peakMemory = PeakMebibytesOf(std::to_string(process))};
    Stop(process);
    // Checked only after Stop, so the process is stopped on this way out too.
    if (!before || !after) {
        return std::nullopt;
    }
    load.cpuSeconds = *after - *before;
    return load;
}

} // namespace Tervallo::Benchmark
