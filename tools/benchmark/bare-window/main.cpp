// The floor of the benchmark: a window of the game's size and kind that is only cleared and shown. It prints one line
// as soon as its first picture is up, and a second with the seconds that a frame takes, its memory in MiB and the CPU
// seconds that a frame takes, the driver's threads included.
#include "benchmark/Gauges.h"

#include <GLES3/gl3.h>
#include <SDL.h>

#include <iostream>

namespace {

constexpr int TIMED_FRAMES = 200;

void ShowFrame(SDL_Window* in_window) {
    glClearColor(0.4F, 0.7F, 1, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    SDL_GL_SwapWindow(in_window);
}

} // namespace

int main() {
    using namespace Tervallo::Benchmark;

    SDL_Init(SDL_INIT_VIDEO);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_Window* window = SDL_CreateWindow("Bare", 0, 0, 540, 960, SDL_WINDOW_OPENGL);
    if (!window || !SDL_GL_CreateContext(window)) {
        std::cerr << SDL_GetError() << '\n';
        return EXIT_FAILURE;
    }
    ShowFrame(window);
    std::cout << "shown" << std::endl;

    const double cpuSeconds = ProcessCpuSeconds();
    const Stopwatch stopwatch;
    for (int frame = 0; frame < TIMED_FRAMES; ++frame) {
        ShowFrame(window);
    }
    std::cout << stopwatch.Seconds() / TIMED_FRAMES << ' ' << ResidentMebibytes() << ' '
              << (ProcessCpuSeconds() - cpuSeconds) / TIMED_FRAMES << std::endl;
    SDL_Quit();
}
