// System calls for the save folder that fail when a test says so, for what a full disk or a broken one does to a save.
#pragma once

#include "engine/storage/Files.h"

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string_view>

namespace Tervallo::Testing {

/// Which call fails, given its name ("open", "write", "sync", "rename" and so on, as in Files::SystemCalls): the errno
/// to fail with, or nothing for the real call.
using FaultPlan = std::function<std::optional<int>(std::string_view call)>;

/// The real calls, writing a few bytes at a time, each of them failing when the plan says so.
[[nodiscard]] Files::SystemCalls CallsWithFaults(const FaultPlan& plan);

/// Every call of one of these names fails with a full disk.
[[nodiscard]] FaultPlan FullDiskFor(std::initializer_list<std::string_view> names);

/// The real calls on a disk of `capacity` bytes that holds only the files in `folder`, as a small one does: a write
/// takes what still fits and then fails with a full disk, and the disk reports the rest as free. The capacity is read
/// at each call, so that a test can make room.
[[nodiscard]] Files::SystemCalls CallsOnASmallDisk(std::string folder, const std::uintmax_t& capacity);

} // namespace Tervallo::Testing
