/*
 * Sets up one driver from the command line, then feeds it standard input line by line, writing
 * each answer before reading on. The end of input or a stopped driver gives success; an exception
 * is logged and gives failure.
 */
#include "engine/base/CommandLine.h"
#include "engine/base/Log.h"
#include "playtest/Driver.h"

#include <iostream>

namespace {

using namespace Tervallo;

// A side that isn't a number becomes 0 and fails the range test. The pieces are counted too,
// because in "540" front and back are the same piece, which would otherwise pass as 540x540.
Vec2i ReadSize(const std::string& in_text) {
    constexpr int LARGEST = 8192;
    const std::vector<std::string_view> sides = Split(in_text, 'x');
    const Vec2i size(ParseInt(sides.front()).value_or(0), ParseInt(sides.back()).value_or(0));
    if (sides.size() != 2 || std::min(size.x, size.y) < 1 || std::max(size.x, size.y) > LARGEST) {
        throw std::invalid_argument(fmt::format("--size: \"{}\" is not WxH, each from 1 to {}", in_text, LARGEST));
    }
    return size;
}

} // namespace

int main(int argc, char** argv) {
    App::Application::Options options;
    std::int64_t seed = 1;
    std::string size = "540x960";
    CommandLine commandLine("Plays Tervallo by the commands on standard input, and answers each with a line of JSON.");
    commandLine.Add({"--save-dir", "DIR", "Keep the progress here (required)", true, "a folder"},
                    options.runtime.saveFolder);
    commandLine.Add({"--seed", "N", "Seed the course's random draws"}, seed);
    commandLine.Add({"--size", "WxH", "The screen's size in pixels, 540x960 unless given"}, size);
    options.Declare(commandLine);
    if (const std::optional<int> status = commandLine.Parse(argc, argv)) {
        return *status;
    }
    try {
        options.runtime.seed = static_cast<std::uint64_t>(seed);
        options.runtime.screenSize = ReadSize(size);
        Playtest::Driver driver(options);
        // IsRunning is asked first, so that no further line is awaited once a command has stopped
        // the driver.
        for (std::string line; driver.IsRunning() && std::getline(std::cin, line);) {
            // endl flushes, so a caller that waits for this answer before sending its next command
            // gets it.
            std::cout << driver.Execute(line).Dump() << std::endl;
        }
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
        return EXIT_FAILURE;
    }
}
