#include "benchmark/Allocations.h"

#include <cstddef>

namespace {

thread_local std::int64_t s_count = 0;

} // namespace

std::int64_t Tervallo::Benchmark::AllocationCount() {
    return s_count;
}

#if defined(__SANITIZE_ADDRESS__)
#define TERVALLO_SANITIZED_HEAP
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TERVALLO_SANITIZED_HEAP
#endif
#endif

// NOLINTBEGIN(bugprone-reserved-identifier,readability-identifier-naming): the names are the C library's.
extern "C" {
#ifdef TERVALLO_SANITIZED_HEAP

// The sanitizer has a heap of its own, and calls this for every allocation.
void __sanitizer_malloc_hook(const volatile void* /*memory*/, std::size_t /*size*/) {
    ++s_count;
}

#else

// A program's own malloc takes the place of the C library's, for its shared libraries too.
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* memory, std::size_t size);
void* __libc_memalign(std::size_t alignment, std::size_t size);

void* malloc(std::size_t size) noexcept {
    ++s_count;
    return __libc_malloc(size);
}

void* calloc(std::size_t count, std::size_t size) noexcept {
    ++s_count;
    return __libc_calloc(count, size);
}

void* realloc(void* memory, std::size_t size) noexcept {
    ++s_count;
    return __libc_realloc(memory, size);
}

void* aligned_alloc(std::size_t alignment, std::size_t size) noexcept {
    ++s_count;
    return __libc_memalign(alignment, size);
}

#endif
}
// NOLINTEND(bugprone-reserved-identifier,readability-identifier-naming)
