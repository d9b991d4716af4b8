// Owns something that a C library has made, and gives it back through that library's own function.
#pragma once

#include <memory>
#include <type_traits>

namespace Tervallo::inline Engine {

template <class T, auto RELEASE>
using Owned = std::unique_ptr<T, std::integral_constant<decltype(RELEASE), RELEASE>>;

} // namespace Tervallo::inline Engine
