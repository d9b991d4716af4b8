#include "engine/storage/Files.h"

#include <fmt/core.h>

#include <array>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>
#include <utility>

namespace Tervallo::inline Engine::Files {
namespace {

constexpr mode_t NEW_FILE_MODE = 0666; // Less the user's umask.

template <class Result>
Result Checked(Result result, std::string_view step, std::string_view path) {
    if (result < 0) {
        const int error = errno;
        throw std::system_error(error, std::generic_category(), fmt::format("cannot {} {}", step, path));
    }
    return result;
}

/// A signal that arrives during a call interrupts it, and says nothing about the file.
template <class Call>
auto Retried(Call call) {
    decltype(call()) result{};
    do {
        result = call();
    } while (result < 0 && errno == EINTR);
    return result;
}

/// What a path names, in the words of a message.
std::string_view KindOf(mode_t mode) {
    if (S_ISLNK(mode)) {
        return "a link";
    }
    if (S_ISDIR(mode)) {
        return "a folder";
    }
    if (S_ISFIFO(mode)) {
        return "a pipe";
    }
    if (S_ISCHR(mode) || S_ISBLK(mode)) {
        return "a device";
    }
    if (S_ISSOCK(mode)) {
        return "a socket";
    }
    return "something else";
}

/// A file refused for what it is, not for a failed call: the system's words for the code would only confuse.
class Refusal : public std::system_error {
public:
    Refusal(int code, std::string message)
        : std::system_error(code, std::generic_category()), m_message(std::move(message)) {}
    [[nodiscard]] const char* what() const noexcept override { return m_message.c_str(); }

private:
    std::string m_message;
};

Refusal NotARegularFile(std::string_view path, mode_t mode) {
    return {EINVAL, fmt::format("{} is {}, not a regular file", path, KindOf(mode))};
}

Refusal TooLarge(std::string_view path, std::uintmax_t size, std::size_t largest) {
    return {EFBIG, fmt::format("{} is {} bytes, more than {}", path, size, largest)};
}

/// A pipe would wait for a writer, and a device could send bytes without end.
void RefuseUnlessReadable(const struct stat& status, std::string_view path, std::size_t largest) {
    if (!S_ISREG(status.st_mode)) {
        throw NotARegularFile(path, status.st_mode);
    }
    if (static_cast<std::uintmax_t>(status.st_size) > largest) {
        throw TooLarge(path, static_cast<std::uintmax_t>(status.st_size), largest);
    }
}

class OpenFile {
public:
    OpenFile(std::string path, int flags, const SystemCalls& calls = SystemCalls::Real())
        : m_path(std::move(path)), m_calls(calls),
          m_descriptor(Checked(Retried([&] { return calls.open(m_path.c_str(), flags); }), "open", m_path)) {}
    ~OpenFile() {
        if (m_descriptor >= 0) {
            m_calls.close(m_descriptor);
        }
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

    [[nodiscard]] struct stat Status() const {
        struct stat status {};
        Checked(m_calls.status(m_descriptor, status), "examine", m_path);
        return status;
    }

    /// Refuses what is not a regular file, or is larger than `largest`, before reading a byte of it.
    std::string ReadAll(std::size_t largest) {
        // Something else may have been put in its place since the path was looked at.
        RefuseUnlessReadable(Status(), m_path, largest);
        std::string bytes;
        std::array<char, 4096> chunk{};
        while (const auto count = Checked(
                   Retried([&] { return m_calls.read(m_descriptor, chunk.data(), chunk.size()); }), "read", m_path)) {
            bytes.append(chunk.data(), static_cast<std::size_t>(count));
            // It may be growing while it is read.
            if (bytes.size() > largest) {
                throw TooLarge(m_path, bytes.size(), largest);
            }
        }
        return bytes;
    }

    void Write(std::string_view bytes) {
        while (!bytes.empty()) {
            const long count = Retried([&] { return m_calls.write(m_descriptor, bytes.data(), bytes.size()); });
            bytes.remove_prefix(static_cast<std::size_t>(Checked(count, "write", m_path)));
        }
    }

    /// Reads the byte at that place, and leaves the file there.
    char ByteAt(long offset) {
        Checked(m_calls.seek(m_descriptor, offset), "move in", m_path);
        char byte = 0;
        if (Checked(Retried([&] { return m_calls.read(m_descriptor, &byte, 1); }), "read", m_path) != 1) {
            throw std::system_error(EIO, std::generic_category(), fmt::format("cannot read the end of {}", m_path));
        }
        return byte;
    }

    /// The bytes that can still be written on the file's disk.
    [[nodiscard]] std::uintmax_t FreeRoom() const {
        struct statvfs disk {};
        Checked(m_calls.diskStatus(m_descriptor, disk), "measure the disk of", m_path);
        return std::uintmax_t{disk.f_bavail} * disk.f_frsize;
    }

    void Rewind() { Checked(m_calls.seek(m_descriptor, 0), "rewind", m_path); }
    void Sync() { Checked(m_calls.sync(m_descriptor), "sync", m_path); }
    /// Some file systems report a full disk only here.
    void Close() { Checked(m_calls.close(std::exchange(m_descriptor, -1)), "close", m_path); }

private:
    std::string m_path;
    const SystemCalls& m_calls;
    int m_descriptor;
};

/// Opened by its name, a link would have the bytes written into the file that it points to, wherever that is. It is
/// opened for reading too, so that what was written into can be read back without looking at the path again. A pipe
/// therefore opens at once, with the game as its reader, and AppendLine refuses it for what it is before a byte goes
/// in. `isMadeHere` says whether this call made the file.
OpenFile OpenToAppend(const std::string& path, bool& isMadeHere, const SystemCalls& calls) {
    constexpr int FLAGS = O_RDWR | O_APPEND | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY;
    try {
        try {
            isMadeHere = true;
            return {path, FLAGS | O_CREAT | O_EXCL, calls};
        } catch (const std::system_error& error) {
            if (error.code() != std::errc::file_exists) {
                throw;
            }
        }
        isMadeHere = false;
        return {path, FLAGS, calls};
    } catch (const std::system_error&) {
        // The system's words for a link or a folder would only confuse.
        struct stat found {};
        if (::lstat(path.c_str(), &found) == 0 && !S_ISREG(found.st_mode)) {
            throw NotARegularFile(path, found.st_mode);
        }
        throw;
    }
}

/// Undoes what a failed append did to the file that was `before` it: it goes back to its size then, or goes, where the
/// append made it. The file is found again by its name, and only while that still names the same file, since a close
/// that failed has taken the descriptor with it.
void TakeBackAppend(const std::string& path, const struct stat& before, bool isMadeHere, const SystemCalls& calls) {
    const auto isSameFile = [&](const struct stat& found) {
        return found.st_dev == before.st_dev && found.st_ino == before.st_ino;
    };
    if (isMadeHere) {
        struct stat found {};
        if (::lstat(path.c_str(), &found) == 0 && isSameFile(found)) {
            calls.unlink(path.c_str());
        }
        return;
    }
    const int file = Retried([&] { return calls.open(path.c_str(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY); });
    if (file < 0) {
        return;
    }
    struct stat found {};
    if (calls.status(file, found) == 0 && isSameFile(found)) {
        Retried([&] { return calls.truncate(file, before.st_size); });
    }
    calls.close(file);
}

int OpenFolder(const std::string& folder, const SystemCalls& calls) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        throw std::system_error(error, "cannot make " + folder);
    }
    return Checked(Retried([&] { return calls.open(folder.c_str(), O_RDONLY | O_DIRECTORY); }), "open", folder);
}

/// The variable's value, if that is an absolute path.
std::optional<std::string> PathFromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    return value && *value == '/' ? std::optional<std::string>(value) : std::nullopt;
}

std::string HomeFolder() {
    if (const auto home = PathFromEnvironment("HOME")) {
        return *home;
    }
    if (const passwd* user = getpwuid(getuid())) {
        return user->pw_dir;
    }
    throw std::system_error(ENOENT, std::generic_category(), "cannot find the user's home folder");
}

} // namespace

const SystemCalls& SystemCalls::Real() {
    static const SystemCalls REAL{
        .open = [](const char* path, int flags) { return ::open(path, flags | O_CLOEXEC, NEW_FILE_MODE); },
        .status = [](int file, struct stat& found) { return ::fstat(file, &found); },
        .statusAt = [](const char* path, struct stat& found) { return ::stat(path, &found); },
        .read = ::read,
        .write = ::write,
        .seek = [](int file, long offset) { return static_cast<long>(::lseek(file, offset, SEEK_SET)); },
        .truncate = ::ftruncate,
        .sync = ::fsync,
        .close = ::close,
        .rename = std::rename,
        .link = ::link,
        .unlink = ::unlink,
        .lock = ::flock,
        .diskStatus = [](int file, struct statvfs& disk) { return ::fstatvfs(file, &disk); },
    };
    return REAL;
}

std::optional<std::string> Read(const std::string& path, std::size_t largest, const SystemCalls& calls) {
    try {
        struct stat status {};
        Checked(Retried([&] { return calls.statusAt(path.c_str(), status); }), "examine", path);
        RefuseUnlessReadable(status, path, largest);
        // Without waiting for a writer, should a pipe have taken its place since.
        return OpenFile(path, O_RDONLY | O_NONBLOCK, calls).ReadAll(largest);
    } catch (const std::system_error& error) {
        if (error.code() == std::errc::no_such_file_or_directory) {
            return std::nullopt;
        }
        throw;
    }
}

void Replace(const std::string& path, std::string_view bytes, const SystemCalls& calls) {
    const std::string draftPath = path + ".new";
    bool isDraftOurs = false;
    try {
        // A draft left by a game that stopped halfway goes, and so does anything planted there: opened by its name,
        // a link would have the save written into the file that it points to.
        if (Retried([&] { return calls.unlink(draftPath.c_str()); }) != 0 && errno != ENOENT) {
            Checked(-1, "remove", draftPath);
        }
        OpenFile draft(draftPath, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW, calls);
        isDraftOurs = true;
        draft.Write(bytes);
        draft.Sync();
        draft.Close();
        Checked(calls.rename(draftPath.c_str(), path.c_str()), "replace", path);
    } catch (const std::system_error&) {
        // What came there between the removal and the creation is not ours to remove.
        if (isDraftOurs) {
            calls.unlink(draftPath.c_str());
        }
        throw;
    }
    // The new name is part of the folder, and outlasts a power cut only once the folder is on the disk too.
    const std::string folder = std::filesystem::absolute(path).parent_path();
    try {
        OpenFile(folder, O_RDONLY | O_DIRECTORY, calls).Sync();
    } catch (const std::system_error& error) {
        throw FolderNotSynced(error.code(), "cannot sync the folder " + folder);
    }
}

bool IsFolder(const std::string& path, const SystemCalls& calls) {
    struct stat found {};
    return Retried([&] { return calls.statusAt(path.c_str(), found); }) == 0 && S_ISDIR(found.st_mode);
}

void KeepAs(const std::string& path, const std::string& keptPath, std::string_view bytes, const SystemCalls& calls) {
    if (calls.link(path.c_str(), keptPath.c_str()) == 0) {
        return;
    }
    try {
        Replace(keptPath, bytes, calls);
    } catch (const FolderNotSynced&) {
        // The copy is there. The next replacement in the folder syncs it.
    }
}

std::optional<std::string> AppendLine(const std::string& path, std::string_view line, const AppendLimits& limits,
                                      const SystemCalls& calls) {
    bool isMadeHere = false;
    OpenFile file = OpenToAppend(path, isMadeHere, calls);
    const struct stat before = file.Status();
    // A pipe, which opened all the same, is turned away here; and a second name may be that of a file outside the
    // folder.
    if (!S_ISREG(before.st_mode)) {
        throw NotARegularFile(path, before.st_mode);
    }
    if (before.st_nlink > 1) {
        throw Refusal(EMLINK, fmt::format("{} has another name, and is not written into", path));
    }
    try {
        // A kill or a power cut in the middle of a line leaves it without its end.
        std::string bytes = before.st_size > 0 && file.ByteAt(before.st_size - 1) != '\n' ? "\n" : "";
        bytes.append(line).push_back('\n');
        if (limits.roomToLeave > 0) {
            if (const std::uintmax_t room = file.FreeRoom(); room < limits.roomToLeave + bytes.size()) {
                throw Refusal(ENOSPC,
                              fmt::format("{} is not written into, as its disk has only {} bytes free", path, room));
            }
        }
        file.Write(bytes);
        std::optional<std::string> grown;
        if (static_cast<std::size_t>(file.Status().st_size) > limits.readAbove) {
            file.Rewind();
            grown = file.ReadAll(limits.largestRead);
        }
        file.Close();
        return grown;
    } catch (const std::system_error&) {
        // A disk that fills in the middle of the line keeps what fitted, which the next line would be glued to.
        TakeBackAppend(path, before, isMadeHere, calls);
        throw;
    }
}

std::string UserDataFolder(std::string_view applicationName) {
    const auto dataHome = PathFromEnvironment("XDG_DATA_HOME");
    return fmt::format("{}/{}", dataHome ? *dataHome : HomeFolder() + "/.local/share", applicationName);
}

// A file system without locks fails in another way; the game then runs unguarded rather than not at all.
FolderLock::FolderLock(const std::string& folder, const SystemCalls& calls) : m_descriptor(OpenFolder(folder, calls)) {
    if (Retried([&] { return calls.lock(m_descriptor, LOCK_EX | LOCK_NB); }) != 0) {
        m_failure = std::error_code(errno, std::generic_category());
    }
}

FolderLock::~FolderLock() {
    ::close(m_descriptor);
}

} // namespace Tervallo::inline Engine::Files
