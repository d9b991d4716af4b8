// Reading and writing whole files. Every failure is a std::system_error that names the step and the file.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Tervallo::inline Engine::Files {

/// The operating system's calls that a write goes through, with their usual results. Tests make them fail.
struct SystemCalls {
    [[nodiscard]] static const SystemCalls& Real();

    std::function<int(const char* path, int flags)> open;
    std::function<long(int file, const void* bytes, std::size_t count)> write;
    std::function<int(int file)> sync;
    std::function<int(int file)> close;
    std::function<int(const char* from, const char* to)> rename;
};

/// Nothing when there is no such file.
[[nodiscard]] std::optional<std::string> Read(const std::string& path);

/// Whatever fails, and whenever the process or the machine stops, the file holds all of the old bytes or all of the
/// new.
void Replace(const std::string& path, std::string_view bytes, const SystemCalls& calls = SystemCalls::Real());

/// Makes the file if there is none, and returns its new size. It does not wait for the disk.
std::size_t Append(const std::string& path, std::string_view bytes);

/// Where this user's applications keep their data, with `applicationName` added. Throws when there is no home.
[[nodiscard]] std::string UserDataFolder(std::string_view applicationName);

/// Keeps others who ask for the same lock out of a folder. It ends with the object, or however the process ends.
class FolderLock {
public:
    /// Makes the folder if there is none.
    explicit FolderLock(const std::string& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    [[nodiscard]] bool IsHeldByAnother() const { return m_isHeldByAnother; }

private:
    int m_descriptor;
    bool m_isHeldByAnother;
};

} // namespace Tervallo::inline Engine::Files
