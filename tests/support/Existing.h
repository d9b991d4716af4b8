// For the helpers of tests, which cannot stop their test with ASSERT_*: what a search found, or an error that fails
// that one test, where reading through an empty result would bring down every test of the executable.
#pragma once

#include <fmt/core.h>

#include <stdexcept>
#include <typeinfo>

namespace Tervallo::Testing {

template <class T>
T& Existing(T* in_found) {
    if (!in_found) {
        throw std::runtime_error(fmt::format("there is no {}", typeid(T).name()));
    }
    return *in_found;
}

} // namespace Tervallo::Testing
