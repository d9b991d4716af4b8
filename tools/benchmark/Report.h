// Prints the seven figures, each beside its floor and its target, and then what they were taken from.
#pragma once

#include "benchmark/Trials.h"

namespace Tervallo::Benchmark {

struct Report {
    Starts starts;
    Hour hour;
    DrawnPlay drawn;
    /// The same frames, as a machine draws them that cannot keep the frame rate with multisampling.
    DrawnPlay drawnCheaply;

    void Print() const;
};

} // namespace Tervallo::Benchmark
