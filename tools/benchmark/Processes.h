// Other processes, started by a shell command and watched from outside, as a player's desktop would see them.
#pragma once

#include <sys/types.h>

#include <optional>
#include <string>

namespace Tervallo::Benchmark {

/// Starts `sh -c` with the command; `exec` in it makes the id the program's own.
[[nodiscard]] pid_t Spawn(const std::string& in_command);
/// Asks it to end, waits until it has, and ends it after a few seconds if it does not.
void Stop(pid_t in_process);

/// The user and system time of all its threads so far.
[[nodiscard]] std::optional<double> CpuSecondsOf(pid_t in_process);
/// The most resident memory that it has had, in MiB.
[[nodiscard]] double PeakMebibytesOf(const std::string& in_process);

/// From starting the command to the first moment at which the display shows a picture: many colours along rows
/// across it, where a cleared or empty window has one or two. Null when none came. The display must be bare before.
[[nodiscard]] std::optional<double> TimeToPicture(const std::string& in_command);

} // namespace Tervallo::Benchmark
