// Prints each figure beside its floor and its target, then the game beside its peers, then what they were taken from.
#pragma once

#include "benchmark/Peers.h"
#include "benchmark/Trials.h"

namespace Tervallo::Benchmark {

struct Report {
    Starts starts;
    Hour hour;
    DrawnPlay drawn;
    /// The same frames, as a machine draws them that cannot keep the frame rate with multisampling.
    DrawnPlay drawnCheaply;
    Load menu;
    Load race;
    Load paused;
    /// The game first, measured from outside as the others are.
    std::vector<Contender> sideBySide;

    void Print() const;
};

} // namespace Tervallo::Benchmark
