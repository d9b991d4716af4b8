// What the benchmark and the bare window both measure with, so that a figure and its floor are read alike.
#pragma once

#include <chrono>
#include <fstream>
#include <stdexcept>
#include <string>

#include <sys/resource.h>

namespace Tervallo::Benchmark {

/// Real seconds since it was made.
class Stopwatch {
public:
    [[nodiscard]] double Seconds() const { return std::chrono::duration<double>(Clock::now() - m_start).count(); }

private:
    using Clock = std::chrono::steady_clock;
    Clock::time_point m_start = Clock::now();
};

/// The user and system time of all the threads of this process so far.
[[nodiscard]] inline double ProcessCpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](timeval in_time) { return static_cast<double>(in_time.tv_sec) + in_time.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

/// The memory of this process that is in RAM now, shared libraries included.
[[nodiscard]] inline double ResidentMebibytes() {
    std::ifstream status("/proc/self/status");
    for (std::string word; status >> word;) {
        if (double kibibytes = 0; word == "VmRSS:" && status >> kibibytes) {
            return kibibytes / 1024;
        }
    }
    throw std::runtime_error("/proc/self/status does not tell the resident memory");
}

} // namespace Tervallo::Benchmark
