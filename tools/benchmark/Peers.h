// The game beside two others of its kind, as Debian packages them, where they are installed. The benchmark neither
// needs nor installs them. All three are measured alike: from outside, in turn, and the medians taken.
#pragma once

#include "benchmark/Loads.h"

#include <optional>
#include <string>
#include <vector>

namespace Tervallo::Benchmark {

struct Contender {
    std::string name;
    std::string menuCommand;   ///< Starts it at its menu.
    std::string playCommand{}; ///< Starts it playing a level, where it can; else its menu, to be tapped into a race.
    /// Neither has a CPU figure a frame: they do not say how many frames they draw.
    bool isPeer = true;

    std::optional<double> startSeconds{}; ///< To its first picture.
    std::optional<Load> menu{};           ///< Its menu, standing idle.
    std::optional<Load> play{};           ///< In play.
};

namespace Peers {

/// Those that are installed, in the game's window size, with their settings and caches in the scratch folder. Each
/// is started once, for the caches that its first start makes.
[[nodiscard]] std::vector<Contender> Installed(const std::string& in_scratch);
/// The seconds that a peer is given to settle in its menu or its level before it is measured.
inline constexpr double WARM_UP_SECONDS = 5;

} // namespace Peers

} // namespace Tervallo::Benchmark
