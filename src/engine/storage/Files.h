// Reading and writing whole files. Every failure is a std::system_error that names the step and the file.
#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

struct stat;
struct statvfs;

namespace Tervallo::inline Engine::Files {

/// The operating system's calls that reads, writes and locks go through, with their usual results. Tests make them
/// fail.
struct SystemCalls {
    [[nodiscard]] static const SystemCalls& Real();

    std::function<int(const char* path, int flags)> open;
    std::function<int(int file, struct stat& status)> status;
    std::function<int(const char* path, struct stat& status)> statusAt;
    std::function<long(int file, void* bytes, std::size_t count)> read;
    std::function<long(int file, const void* bytes, std::size_t count)> write;
    /// Moves to that many bytes from the start.
    std::function<long(int file, long offset)> seek;
    /// Cuts the file to that many bytes.
    std::function<int(int file, long length)> truncate;
    std::function<int(int file)> sync;
    std::function<int(int file)> close;
    std::function<int(const char* from, const char* to)> rename;
    std::function<int(const char* existing, const char* alias)> link;
    std::function<int(const char* path)> unlink;
    std::function<int(int folder, int operation)> lock;
    /// What the file's disk holds and has free.
    std::function<int(int file, struct statvfs& status)> diskStatus;
};

/// Replace has put the new file in place, but the folder that names it could not be synced: after a power cut the old
/// file may be back.
class FolderNotSynced : public std::system_error {
public:
    using std::system_error::system_error;
};

/// Nothing when there is no such file. Anything but a regular file of at most `largest` bytes is refused unread, with
/// a std::system_error, so that a pipe, a device or a folder never blocks or floods the caller: what is at the path is
/// looked at before it is opened, since opening a device can itself do something, and again once it is open. What is
/// put in its place between the two looks is opened without waiting for a writer, and refused unread. Interrupted
/// calls are retried.
[[nodiscard]] std::optional<std::string> Read(const std::string& path,
                                              std::size_t largest = std::numeric_limits<std::size_t>::max(),
                                              const SystemCalls& calls = SystemCalls::Real());

/// Whatever fails, and whenever the process or the machine stops, the file holds all of the old bytes or all of the
/// new. A failure after the new bytes are in place is a FolderNotSynced. Whatever already has the name of the draft
/// beside it, a link or another's file, is removed, and neither followed nor written into.
void Replace(const std::string& path, std::string_view bytes, const SystemCalls& calls = SystemCalls::Real());

/// Whether a folder stands at the path, or a link to one, and can be reached. Not where a file stands, nor on a loop
/// of links, a name or a path that is too long, or a way through something that cannot be searched.
[[nodiscard]] bool IsFolder(const std::string& path, const SystemCalls& calls = SystemCalls::Real());

/// Gives the file a second name, or where the file system cannot, writes a copy of `bytes` under it. The original
/// stays as it is either way.
void KeepAs(const std::string& path, const std::string& keptPath, std::string_view bytes,
            const SystemCalls& calls = SystemCalls::Real());

struct AppendLimits {
    /// Where the file is larger than this once the line is in, all of its bytes are returned.
    std::size_t readAbove = std::numeric_limits<std::size_t>::max();
    /// More bytes than this are refused then, unread.
    std::size_t largestRead = std::numeric_limits<std::size_t>::max();
    /// A line that would leave less room than this free on the file's disk is refused, as a full disk is.
    std::uintmax_t roomToLeave = 0;
};

/// Adds the line and its end at the end of the file, made if there is none. Only a regular file with no other name is
/// written into: a link, a pipe, a folder or a file that is also named elsewhere is refused with a std::system_error
/// that says what is there, and is neither followed nor waited on. It does not wait for the disk.
/// A last line that has no end, where an earlier write was cut short, is ended first, so that this line stands on a
/// line of its own. Whatever fails, the file is cut back to what it was, and one that this call made is removed; should
/// even that fail, the next line still stands on its own.
/// Where the file is then larger than `limits.readAbove`, returns all of its bytes, read from the very file that was
/// written into: whatever has been put at the path since is not read.
std::optional<std::string> AppendLine(const std::string& path, std::string_view line, const AppendLimits& limits = {},
                                      const SystemCalls& calls = SystemCalls::Real());

/// Where this user's applications keep their data, with `applicationName` added. Throws when there is no home.
[[nodiscard]] std::string UserDataFolder(std::string_view applicationName);

/// Keeps others who ask for the same lock out of a folder. It ends with the object, or however the process ends.
class FolderLock {
public:
    /// Makes the folder if there is none. Throws std::system_error when it cannot be made or opened.
    explicit FolderLock(const std::string& folder, const SystemCalls& calls = SystemCalls::Real());
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    [[nodiscard]] bool IsHeldByAnother() const { return m_failure == std::errc::operation_would_block; }
    /// Why the lock could not be taken, when another holding it is not the reason (a file system without locks).
    /// Such a folder is used unguarded rather than not at all.
    [[nodiscard]] std::optional<std::error_code> LockFailure() const {
        return m_failure && !IsHeldByAnother() ? std::optional(m_failure) : std::nullopt;
    }

private:
    int m_descriptor;
    std::error_code m_failure;
};

} // namespace Tervallo::inline Engine::Files
