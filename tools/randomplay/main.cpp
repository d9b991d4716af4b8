/*
 * Plays one game for each of a run of consecutive seeds, and exits with failure if at least one
 * had a fault. Each game gets its own folder, prepared save and driver. An exception during play
 * is logged and counted against its game, and the next seed still gets its turn.
 */
#include "engine/base/CommandLine.h"
#include "engine/base/Log.h"
#include "playtest/RandomPlayer.h"
#include "support/TemporaryFolder.h"

namespace {

using namespace Tervallo;

/// One game, on a save folder of its own. Returns whether it went without a fault.
bool PlaySeed(App::Application::Options in_options, int in_frames) {
    // Declared outside the try block so that the folder outlives the player and the driver, which
    // are destroyed where the block ends.
    const Testing::TemporaryFolder saveFolder;
    const std::uint64_t seed = in_options.runtime.seed;
    int errorsBeforeQuit = 0;
    try {
        in_options.runtime.saveFolder = saveFolder.Path();
        Playtest::RandomPlayer::SaveFor(in_options.runtime).WriteTo(saveFolder.Path());
        Playtest::Driver driver(in_options);
        Playtest::RandomPlayer player(driver, seed);
        player.Play(in_frames);
        const Playtest::Referee::Tally& tally = player.GetTally();
        fmt::print("seed {}: {} frames, {} races, {} purchases, {} words, {} videos\n", seed, player.FramesPlayed(),
                   tally.races, tally.purchases, tally.wordsPaid, tally.videosPaid);
        std::fflush(stdout);
        // Taken while the driver still exists, so errors logged as the player and driver are
        // destroyed raise the count above this value. Comparing two counts, not testing for zero,
        // keeps an earlier game's errors from failing this one.
        errorsBeforeQuit = Log::ErrorCount();
    } catch (const std::exception& fault) {
        Log::Error("seed {}: {}", seed, fault.what());
        return false;
    }
    return Log::ErrorCount() == errorsBeforeQuit;
}

} // namespace

int main(int argc, char** argv) {
    App::Application::Options options;
    std::int64_t firstSeed = 1;
    std::int64_t seeds = 20;
    std::int64_t frames = 5000;
    CommandLine commandLine("Lets a random player loose on Tervallo, in one game for each seed.");
    commandLine.Add({"--seed", "N", "The first seed, 1 unless given"}, firstSeed);
    commandLine.Add({"--seeds", "N", "How many seeds, 20 unless given"}, seeds);
    commandLine.Add({"--frames", "N", "How many frames for each seed, 5000 unless given"}, frames);
    options.Declare(commandLine);
    if (const std::optional<int> status = commandLine.Parse(argc, argv)) {
        return *status;
    }
    // Drops Info messages and sends the rest to stderr, apart from the result lines on stdout.
    Log::Redirect([](Log::Level in_level, std::string_view in_text) {
        if (in_level != Log::Level::Info) {
            fmt::print(stderr, "{}\n", in_text);
        }
    });
    int failures = 0;
    for (std::int64_t game = 0; game < seeds; ++game) {
        // Added as unsigned, where a sum past the largest value wraps: a first seed of -1 makes
        // the second game's seed 0.
        options.runtime.seed = static_cast<std::uint64_t>(firstSeed) + static_cast<std::uint64_t>(game);
        // Clamped before narrowing to int: 3000000000 frames become 2147483647, and -5 becomes 0.
        failures += PlaySeed(options, static_cast<int>(std::clamp<std::int64_t>(frames, 0, INT32_MAX))) ? 0 : 1;
    }
    fmt::print("{} of {} games had a fault\n", failures, seeds);
    return failures == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
