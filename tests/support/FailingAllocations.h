// Memory that runs out: while one of these lives, every allocation of the calling thread from a given size on fails.
// Linking it puts the test's own operators new and delete in place of the library's, over the C library's heap; so
// only test_out_of_memory links it, which holds the tests named *OutOfMemoryTest.
#pragma once

#include <cstddef>

namespace Tervallo::Testing {

class FailingAllocations {
public:
    explicit FailingAllocations(std::size_t in_fromSize);
    ~FailingAllocations();
    FailingAllocations(const FailingAllocations&) = delete;
    FailingAllocations& operator=(const FailingAllocations&) = delete;

    /// How many have failed so far.
    [[nodiscard]] int Failures() const;
};

} // namespace Tervallo::Testing
