// What the game costs a machine that plays it: a process of its own, on the real clock, paced as the window paces it.
// CPU time is the whole process's, so the software renderer's threads count with the game's own.
#pragma once

#include "app/Application.h"

#include <string>
#include <string_view>

namespace Tervallo::Benchmark {

struct Load {
    /// What the process is doing while it is measured.
    enum class Activity { IdleMenu, Race, Paused };

    double cpuSeconds = 0;
    double seconds = 0;
    int frames = 0;        ///< Presented.
    double peakMemory = 0; ///< The most resident memory of the whole run, in MiB.

    [[nodiscard]] double Cores() const { return cpuSeconds / seconds; }
    [[nodiscard]] double CpuPerFrame() const { return cpuSeconds / frames; }
    [[nodiscard]] double FramesPerSecond() const { return frames / seconds; }

    /// Plays in this process, and prints the figures on one line for the process that started it.
    static void Measure(Activity in_activity, double in_seconds, const App::Application::Options& in_options);
    /// Reads that line from a process started by a shell command.
    [[nodiscard]] static Load Read(const std::string& in_command);

    /// Watches a process that it starts, after its warm-up, from outside: only CPU and memory. Null when it is not
    /// installed.
    [[nodiscard]] static std::optional<Load> Watch(const std::string& in_command, double in_warmUpSeconds,
                                                   double in_seconds);
};

[[nodiscard]] Load::Activity ActivityNamed(std::string_view in_name);

} // namespace Tervallo::Benchmark
