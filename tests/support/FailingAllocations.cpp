#include "support/FailingAllocations.h"

#include <cstdlib>
#include <limits>
#include <new>

namespace {

thread_local std::size_t s_failingFrom = std::numeric_limits<std::size_t>::max();
thread_local int s_failures = 0;

void* Allocate(std::size_t size) noexcept {
    if (size >= s_failingFrom) {
        ++s_failures;
        return nullptr;
    }
    return std::malloc(size == 0 ? 1 : size);
}

} // namespace

namespace Tervallo::Testing {

FailingAllocations::FailingAllocations(std::size_t in_fromSize) {
    s_failingFrom = in_fromSize;
    s_failures = 0;
}

FailingAllocations::~FailingAllocations() {
    s_failingFrom = std::numeric_limits<std::size_t>::max();
}

int FailingAllocations::Failures() const {
    return s_failures;
}

} // namespace Tervallo::Testing

// The forms that take no alignment, in pairs over malloc and free; the array forms and the sanitizer's come through
// these, or keep to their own pairs.
void* operator new(std::size_t size) {
    if (void* memory = Allocate(size)) {
        return memory;
    }
    throw std::bad_alloc();
}

void* operator new(std::size_t size, const std::nothrow_t& /*unused*/) noexcept {
    return Allocate(size);
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t /*size*/) noexcept {
    std::free(memory);
}

void operator delete(void* memory, const std::nothrow_t& /*unused*/) noexcept {
    std::free(memory);
}
