/*
 * Starts shell commands as child processes, reads CPU time and peak memory from /proc, and times
 * how long a command takes to bring a picture to the X display. TimeToPicture ties this together:
 * it spawns the command, samples the root window until enough colours appear or time runs out, and
 * stops the child either way. Each id from Spawn should go to Stop once, since Stop also reaps the
 * child.
 */
#include "benchmark/Processes.h"

#include "benchmark/Gauges.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <fmt/core.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <fstream>
#include <memory>
#include <sstream>
#include <thread>
#include <unordered_set>

namespace Tervallo::Benchmark {
namespace {

constexpr double MOST_START_SECONDS = 20;
constexpr double MOST_QUIT_SECONDS = 3;
/// A cleared window has a colour or two; a picture has many along any row.
constexpr std::size_t PICTURE_COLOURS = 48;
constexpr int SAMPLED_ROWS = 12;
/// The fields of /proc/PID/stat, counted from 1, that hold the user and the system time.
constexpr int USER_TIME_FIELD = 14;

/// Whether rows across the whole display show as many colours as a picture has.
bool ShowsPicture(Display* in_display) {
    const ::Window root = DefaultRootWindow(in_display);
    const int width = DisplayWidth(in_display, DefaultScreen(in_display));
    const int height = DisplayHeight(in_display, DefaultScreen(in_display));
    std::unordered_set<unsigned long> colours;
    // Colours are gathered over the rows together, and the loop ends once there are enough. On a
    // display 960 high, row 1 is read at y = 73 and row 12 at y = 886.
    for (int row = 1; row <= SAMPLED_ROWS && colours.size() < PICTURE_COLOURS; ++row) {
        XImage* image = XGetImage(in_display, root, 0, height * row / (SAMPLED_ROWS + 1), width, 1, AllPlanes, ZPixmap);
        if (!image) {
            continue;
        }
        for (int x = 0; x < width; ++x) {
            colours.insert(XGetPixel(image, x, 0));
        }
        XDestroyImage(image);
    }
    return colours.size() >= PICTURE_COLOURS;
}

} // namespace

pid_t Spawn(const std::string& in_command) {
    std::array<char*, 4> arguments{const_cast<char*>("sh"), const_cast<char*>("-c"),
                                   const_cast<char*>(in_command.c_str()), nullptr};
    pid_t process = 0;
    if (posix_spawn(&process, "/bin/sh", nullptr, nullptr, arguments.data(), environ) != 0) {
        throw std::runtime_error("Cannot start " + in_command);
    }
    return process;
}

void Stop(pid_t in_process) {
    kill(in_process, SIGTERM);
    // With WNOHANG, waitpid gives 0 while the child still runs; its id, or -1 on an error, ends
    // the loop.
    int status = 0;
    // Neverball, at its menu, lets a request to quit pass.
    for (const Stopwatch stopwatch; waitpid(in_process, &status, WNOHANG) == 0;) {
        if (stopwatch.Seconds() > MOST_QUIT_SECONDS) {
            kill(in_process, SIGKILL);
            // Blocks until the killed child is reaped, so that it does not linger as a zombie.
            waitpid(in_process, &status, 0);
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

std::optional<double> CpuSecondsOf(pid_t in_process) {
    std::ifstream file(fmt::format("/proc/{}/stat", in_process));
    std::string text;
    const long ticks = sysconf(_SC_CLK_TCK);
    if (!std::getline(file, text) || ticks <= 0) {
        return std::nullopt;
    }
    // The name in brackets may hold spaces; the fields after it begin with the third.
    std::istringstream fields(text.substr(text.rfind(')') + 1));
    std::string skipped;
    // Skips fields 3 to 13, so that the next two reads are the user time, field 14, and the system
    // time, field 15.
    for (int field = 3; field < USER_TIME_FIELD; ++field) {
        fields >> skipped;
    }
    double user = 0;
    double system = 0;
    if (!(fields >> user >> system)) {
        return std::nullopt;
    }
    // At 100 ticks a second, 250 user and 50 system ticks make 3 seconds.
    return (user + system) / static_cast<double>(ticks);
}

double PeakMebibytesOf(const std::string& in_process) {
    std::ifstream status("/proc/" + in_process + "/status");
    for (std::string word; status >> word;) {
        // VmHWM is given in kB, so 204800 gives 200 MiB. Without that entry, or once the process
        // is gone, the result is 0.
        if (double kibibytes = 0; word == "VmHWM:" && status >> kibibytes) {
            return kibibytes / 1024;
        }
    }
    return 0;
}

std::optional<double> TimeToPicture(const std::string& in_command) {
    const std::unique_ptr<Display, decltype(&XCloseDisplay)> display(XOpenDisplay(nullptr), XCloseDisplay);
    // A picture already on the display would be taken for the new program's, so nothing is started
    // then.
    if (!display || ShowsPicture(display.get())) {
        return std::nullopt;
    }
    const Stopwatch stopwatch;
    const pid_t process = Spawn(in_command);
    std::optional<double> seconds;
    while (!seconds && stopwatch.Seconds() < MOST_START_SECONDS) {
        if (ShowsPicture(display.get())) {
            seconds = stopwatch.Seconds();
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    Stop(process);
    return seconds;
}

} // namespace Tervallo::Benchmark
