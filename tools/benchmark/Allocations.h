// Counts heap allocations: those of `new`, and those that C libraries and the physics make with malloc.
#pragma once

#include <cstdint>

namespace Tervallo::Benchmark {

/// How many the calling thread has made so far.
[[nodiscard]] std::int64_t AllocationCount();

} // namespace Tervallo::Benchmark
