/*
 * Builds tables of system calls that misbehave on purpose, for code that does its file work
 * through Files::SystemCalls. Each builder starts from the real calls and replaces some with
 * wrappers that either fail as the system would, with -1 and errno, or pass the call on.
 */
#include "support/FaultyCalls.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <sys/statvfs.h>
#include <unistd.h>
#include <vector>

namespace Tervallo::Testing {
namespace {

// Wraps whatever the entry holds at this moment, so an entry that is to be changed otherwise must
// be changed first, as write is below. The name is kept as a view and has to outlive the calls,
// which a literal does.
template <class Result, class... Args>
void AddFault(std::function<Result(Args...)>& call, std::string_view name, const FaultPlan& plan) {
    call = [real = call, name, plan](Args... arguments) -> Result {
        if (const std::optional<int> error = plan(name)) {
            errno = *error;
            return -1;
        }
        return real(arguments...);
    };
}

} // namespace

Files::SystemCalls CallsWithFaults(const FaultPlan& plan) {
    Files::SystemCalls calls = Files::SystemCalls::Real();
    // At most 16 bytes go out at a time: 40 bytes take three calls, of 16, 16 and 8. The plan is
    // asked before each, so a failure can fall in the middle of a file.
    calls.write = [](int file, const void* bytes, std::size_t count) {
        return ::write(file, bytes, std::min<std::size_t>(count, 16));
    };
    // A close that fails has still closed the file.
    calls.close = [plan](int file) { return ::close(file) != 0 || plan("close") ? -1 : 0; };
    AddFault(calls.open, "open", plan);
    AddFault(calls.status, "status", plan);
    AddFault(calls.statusAt, "statusAt", plan);
    AddFault(calls.read, "read", plan);
    AddFault(calls.write, "write", plan);
    AddFault(calls.sync, "sync", plan);
    AddFault(calls.truncate, "truncate", plan);
    AddFault(calls.rename, "rename", plan);
    AddFault(calls.link, "link", plan);
    AddFault(calls.unlink, "unlink", plan);
    AddFault(calls.lock, "lock", plan);
    AddFault(calls.diskStatus, "diskStatus", plan);
    return calls;
}

FaultPlan FullDiskFor(std::initializer_list<std::string_view> names) {
    // Copied into a vector, since the list's own storage ends with the call. The names are still
    // views of the caller's text.
    return [failing = std::vector(names)](std::string_view call) -> std::optional<int> {
        return std::ranges::find(failing, call) != failing.end() ? std::optional(ENOSPC) : std::nullopt;
    };
}

// The capacity is held by reference and must outlive the returned calls.
Files::SystemCalls CallsOnASmallDisk(std::string folder, const std::uintmax_t& capacity) {
    const auto free = [folder = std::move(folder), &capacity] {
        std::uintmax_t used = 0;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
            if (entry.is_regular_file()) {
                used += entry.file_size();
            }
        }
        // Limits the unsigned subtraction: with 130 bytes used of 100, it gives 0 and does not
        // wrap round.
        return capacity - std::min(used, capacity);
    };
    Files::SystemCalls calls = Files::SystemCalls::Real();
    calls.write = [free, real = calls.write](int file, const void* bytes, std::size_t count) -> long {
        const std::uintmax_t room = free();
        if (room == 0) {
            errno = ENOSPC;
            return -1;
        }
        // With 30 bytes free, a write of 50 stores 30 and says so; the next one finds no room and
        // fails.
        return real(file, bytes, static_cast<std::size_t>(std::min<std::uintmax_t>(count, room)));
    };
    calls.diskStatus = [free](int /*file*/, struct statvfs& disk) {
        disk = {};
        // With a block size of 1, the block counts below are plain bytes.
        disk.f_frsize = 1;
        disk.f_bavail = disk.f_bfree = free();
        return 0;
    };
    return calls;
}

} // namespace Tervallo::Testing
