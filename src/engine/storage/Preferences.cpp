#include "engine/storage/Preferences.h"

#include "engine/base/Log.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <unistd.h>

namespace Tervallo::inline Engine {
namespace {

constexpr int INDENT = 2;
/// Far more than any save. A larger file is something else, and reading it could take all of the memory.
constexpr std::size_t LARGEST_FILE = std::size_t{16} << 20U;
/// Followed by a number, the name of a kept file beside the save.
constexpr std::string_view KEPT_SUFFIX = ".unreadable-";

void ReportNotSaving(std::string_view cause) {
    Log::Error("Progress is not being saved: {}", cause);
}

[[noreturn]] void ThrowInUse(const std::string& folder) {
    throw std::runtime_error(fmt::format("Another game is already running on the save folder {}", folder));
}

} // namespace

Preferences::Preferences(std::string folder, Files::SystemCalls calls)
    : m_folder(std::move(folder)), m_calls(std::move(calls)) {
    try {
        Lock();
        Load();
        m_isWritable = true;
    } catch (const std::system_error& error) {
        // Whatever the folder holds has not been read, so it must not be written over later. The lock stays: a second
        // game would write beside a save that this one does not write, and undo what this one did to the folder.
        ReportNotSaving(error.what());
    }
    if (m_isWritable && ::access(m_folder.c_str(), W_OK) != 0) {
        ReportNotSaving("cannot write to " + m_folder);
    }
}

void Preferences::RefuseIfInUse(const std::string& folder) {
    bool isInUse = false;
    try {
        isInUse = Files::FolderLock(folder).IsHeldByAnother();
    } catch (const std::system_error&) {
        // A folder that cannot be used is reported once the game has started, and the game runs all the same.
    }
    if (isInUse) {
        ThrowInUse(folder);
    }
}

void Preferences::Lock() {
    if (m_lock.emplace(m_folder, m_calls).IsHeldByAnother()) {
        ThrowInUse(m_folder);
    }
    if (const auto failure = m_lock->LockFailure()) {
        Log::Warning("The save folder {} cannot be locked ({}): a second game started on it would not be stopped",
                     m_folder, failure->message());
    }
}

bool Preferences::HasKey(std::string_view key) const {
    return m_values.contains(key);
}

int Preferences::GetInt(std::string_view key, int fallback) const {
    const auto found = m_values.find(key);
    return found != m_values.end() && found->second.json.IsInt() ? found->second.json.AsInt() : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
    const auto found = m_values.find(key);
    return found != m_values.end() && found->second.json.IsText() ? found->second.json.AsText() : std::string(fallback);
}

void Preferences::SetInt(std::string_view key, int value) {
    Set(key, value);
}

void Preferences::SetString(std::string_view key, std::string value) {
    Set(key, std::move(value));
}

void Preferences::Set(std::string_view key, Json value) {
    Value& stored = m_values[std::string(key)];
    // Every key has one kind: the owner read the file's value as its own kind, and got the fallback.
    if (stored.isAsFound && (value.IsInt() ? !stored.json.IsInt() : !stored.json.IsText())) {
        stored.isToKeep = true;
    }
    stored.json = std::move(value);
    stored.isAsFound = false;
}

// What the player deletes is not kept.
void Preferences::DeleteKey(std::string_view key) {
    m_values.erase(std::string(key));
}

void Preferences::DeleteAll() {
    m_values.clear();
    m_isDamaged = false;
}

void Preferences::KeepBeforeReplacing(std::string_view key) {
    if (const auto found = m_values.find(key); found != m_values.end() && found->second.isAsFound) {
        found->second.isToKeep = true;
    }
}

bool Preferences::Flush() {
    return !m_isFrozen && FlushEvenIfFrozen();
}

bool Preferences::FlushEvenIfFrozen() {
    if (!m_isWritable) {
        return false;
    }
    Json::Object members;
    for (const auto& [key, value] : m_values) {
        members.push_back({key, value.json});
    }
    try {
        KeepDamagedFile();
        KeepUnreadableValues();
        Files::Replace(Path(), Json(std::move(members)).Dump(INDENT) + '\n', m_calls);
        return true;
    } catch (const Files::FolderNotSynced& error) {
        Log::Warning("The last save may not survive a power cut: {}", error.what());
        return true;
    } catch (const std::system_error& error) {
        ReportNotSaving(error.what());
        return false;
    }
}

void Preferences::Load() {
    // A failure to read is the system's, not the file's: it goes to the caller, and the file stays as it is.
    const std::optional<std::string> text = Files::Read(Path(), LARGEST_FILE, m_calls);
    if (!text) {
        return;
    }
    m_textAtStart = *text;
    try {
        TakeMembers(Json::Parse(*text));
    } catch (const JsonError& error) {
        // The file stays as it is until a flush replaces it. Nothing may be written for now: the player may have asked
        // for their data to be deleted, which freezes the preferences only once they are made.
        m_values.clear();
        Salvage(*text);
        m_isDamaged = true;
        // After a semicolon the parser quotes what it read, which may be any bytes and any number of them.
        const std::string_view cause = error.what();
        Log::Warning("The saved progress is damaged ({}). What could be read is used, and the file is kept under "
                     "another name before the next save replaces it",
                     cause.substr(0, cause.find(';')));
    }
}

void Preferences::TakeMembers(const Json& object) {
    for (const auto& [key, value] : object.AsObject()) {
        m_values[key] = {.json = value, .isAsFound = true};
    }
}

void Preferences::Salvage(std::string_view damagedText) {
    // The file is flat, so each member can be read by itself. An unfinished last piece may be half a number.
    constexpr std::string_view BETWEEN_MEMBERS = "{},\n";
    for (std::size_t end = 0; (end = damagedText.find_first_of(BETWEEN_MEMBERS)) != std::string_view::npos;
         damagedText.remove_prefix(end + 1)) {
        try {
            TakeMembers(Json::Parse(fmt::format("{{{}}}", damagedText.substr(0, end))));
        } catch (const JsonError&) {
            continue;
        }
    }
}

std::string Preferences::KeptPath(int number) const {
    return fmt::format("{}{}{}", Path(), KEPT_SUFFIX, number);
}

std::string Preferences::UnusedKeptPath() const {
    std::string keptPath;
    int number = 0;
    do {
        keptPath = KeptPath(++number);
    } while (std::filesystem::exists(std::filesystem::symlink_status(keptPath)));
    return keptPath;
}

// An earlier start may have kept the same file already, as a second name of it or as a copy, and then found the disk
// too full to replace it. A link planted under a kept name keeps nothing.
std::optional<std::string> Preferences::FoundKeptPath() const {
    const std::string prefix = fmt::format("{}{}", std::filesystem::path(Path()).filename().string(), KEPT_SUFFIX);
    std::vector<int> numbers;
    for (const auto& entry : std::filesystem::directory_iterator(m_folder)) {
        const std::string name = entry.path().filename();
        if (!name.starts_with(prefix)) {
            continue;
        }
        const std::string_view digits = std::string_view(name).substr(prefix.size());
        int number = 0;
        const auto [end, failure] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
        if (failure == std::errc{} && end == digits.data() + digits.size()) {
            numbers.push_back(number);
        }
    }
    std::ranges::sort(numbers);
    for (const int number : numbers) {
        const std::string keptPath = KeptPath(number);
        std::error_code error;
        if (!std::filesystem::is_regular_file(std::filesystem::symlink_status(keptPath, error)) ||
            std::filesystem::file_size(keptPath, error) != m_textAtStart.size()) {
            continue;
        }
        try {
            if (Files::Read(keptPath, m_textAtStart.size(), m_calls) == m_textAtStart) {
                return keptPath;
            }
        } catch (const std::system_error&) {
            // Unread, it counts as no copy: one more is better than none.
        }
    }
    return std::nullopt;
}

// The damaged file keeps its own name until the salvaged state replaces it in one step, so the folder always holds a
// save: should that write fail, the next start salvages the same file again, and finds it kept already. Until the
// first replacement of this run, the file in place is still the one found.
void Preferences::KeepDamagedFile() {
    if (!m_isDamaged || m_isTextAtStartKept) {
        return;
    }
    Log::Warning("The damaged save is kept as {}", KeepTextAtStart(true));
}

std::string Preferences::KeepTextAtStart(bool isFileAsFound) {
    std::optional<std::string> keptPath = FoundKeptPath();
    if (!keptPath) {
        keptPath = UnusedKeptPath();
        if (isFileAsFound) {
            Files::KeepAs(Path(), *keptPath, m_textAtStart, m_calls);
        } else {
            try {
                Files::Replace(*keptPath, m_textAtStart, m_calls);
            } catch (const Files::FolderNotSynced&) {
                // The save that follows syncs the same folder.
            }
        }
    }
    m_isTextAtStartKept = true;
    return *keptPath;
}

void Preferences::KeepUnreadableValues() {
    if (m_isTextAtStartKept) {
        return;
    }
    std::vector<std::string_view> replaced;
    for (const auto& [key, value] : m_values) {
        if (value.isToKeep && !value.isAsFound) {
            replaced.push_back(key);
        }
    }
    if (replaced.empty()) {
        return;
    }
    // The file on disk may be a later save of this run by now, so the copy is made from the text as it was found.
    const std::string keptPath = KeepTextAtStart(false);
    Log::Warning("The saved {} could not be read, and is replaced now. The file as it was is kept as {}",
                 fmt::join(replaced, ", "), keptPath);
}

} // namespace Tervallo::inline Engine
