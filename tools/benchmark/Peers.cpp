/*
 * Tries a fixed table of two games and hands back those that are installed and that show a picture
 * when started. Each recipe becomes a contender with one shell command for its menu and one for
 * play, both run with a home folder under the scratch folder. The trial start goes through
 * TimeToPicture, so the display must be bare when this is called.
 */
#include "benchmark/Peers.h"

#include "benchmark/Processes.h"

#include <fmt/core.h>

#include <filesystem>
#include <fstream>
#include <iostream>

namespace Tervallo::Benchmark::Peers {
namespace {

struct Recipe {
    const char* name;
    const char* program;
    const char* menuArguments;
    const char* playArguments;
};

// Without the exec, Stop might end just the shell and leave the game on the display, and
// TimeToPicture gives null while a picture is already there.
std::string Command(const std::string& in_home, const char* in_program, const char* in_arguments) {
    // Mesa's software renderer, as for the game; no sound card is asked for.
    return fmt::format("HOME='{}' SDL_AUDIODRIVER=dummy exec {} {} >/dev/null 2>&1", in_home, in_program, in_arguments);
}

} // namespace

std::vector<Contender> Installed(const std::string& in_scratch) {
    const std::string home = in_scratch + "/peers";
    std::filesystem::create_directories(home + "/.neverball");
    // It takes its window's size from this file alone.
    std::ofstream(home + "/.neverball/neverballrc") << "fullscreen 0\nwidth 540\nheight 960\n";
    constexpr std::array RECIPES{
        Recipe{"Neverball", "/usr/games/neverball", "", "--level /usr/share/games/neverball/map-easy/easy.sol"},
        Recipe{"X-Moto", "/usr/games/xmoto", "--windowed --resolution 540x960 --nowww --nosound",
               "--windowed --resolution 540x960 --nowww --nosound --level _iL00_"},
    };
    std::vector<Contender> peers;
    for (const Recipe& recipe : RECIPES) {
        if (!std::filesystem::exists(recipe.program)) {
            continue;
        }
        std::cerr << fmt::format("Starting {} once, for its caches...\n", recipe.name);
        // The time is dropped: a first start that also fills caches would not compare with later
        // ones.
        if (!TimeToPicture(Command(home, recipe.program, recipe.menuArguments))) {
            std::cerr << fmt::format("{} showed no picture, and is left out\n", recipe.name);
            continue;
        }
        peers.push_back({.name = recipe.name,
                         .menuCommand = Command(home, recipe.program, recipe.menuArguments),
                         .playCommand = Command(home, recipe.program, recipe.playArguments)});
    }
    return peers;
}

} // namespace Tervallo::Benchmark::Peers
