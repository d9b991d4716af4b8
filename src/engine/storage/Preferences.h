// Texts and integers by key, kept in preferences.json in the save folder. Changes reach the disk at Flush.
// Members of the file that the game does not know, or cannot use, are written back as they were found; and before
// a flush replaces a value that could not be read, the file as it was found is kept under another name.
#pragma once

#include "engine/base/Json.h"
#include "engine/storage/Files.h"

#include <map>

namespace Tervallo::inline Engine {

class Preferences {
public:
    /// Throws std::runtime_error when another game is using the folder. Any other trouble is logged: a file whose text
    /// does not parse gives what it still can, and is kept under another name by the first flush, before that replaces
    /// it; a file that cannot be read, or is no save at all, is left as it is and the values live in memory only, as
    /// they do in a folder that cannot be used. The folder stays locked all the same, for as long as the object lives.
    explicit Preferences(std::string folder, Files::SystemCalls calls = Files::SystemCalls::Real());

    /// Throws as the constructor does when another game is using the folder, for a start that must not show anything
    /// before it refuses. Like the constructor, it makes the folder if there is none; it reads and writes nothing
    /// else. Any other trouble with the folder is the constructor's to report.
    static void RefuseIfInUse(const std::string& folder);

    [[nodiscard]] const std::string& Folder() const { return m_folder; }
    /// The calls that the folder is used through, for others who keep files of their own in it.
    [[nodiscard]] const Files::SystemCalls& Calls() const { return m_calls; }

    [[nodiscard]] bool HasKey(std::string_view key) const;
    /// The fallback stands in for a missing value and for one of the other kind.
    [[nodiscard]] int GetInt(std::string_view key, int fallback = 0) const;
    [[nodiscard]] std::string GetString(std::string_view key, std::string_view fallback = {}) const;

    /// Set over a value of another kind as the file held it, which its owner could not have read, they keep that
    /// value as KeepBeforeReplacing does.
    void SetInt(std::string_view key, int value);
    void SetString(std::string_view key, std::string value);
    void DeleteKey(std::string_view key);
    void DeleteAll();
    /// The value as the file held it could not be read by its owner, who will write a value of its own over it. The
    /// next flush that changes it first keeps the file as it was found, once a run. A value set in this run has
    /// nothing to keep.
    void KeepBeforeReplacing(std::string_view key);

    /// Replaces the file in one step. A failure is logged, leaves the file whole, and returns false; the values stay
    /// in memory, so the next flush tries them again.
    bool Flush();
    /// While frozen the file stays as it is: Flush returns false without a word.
    void SetFrozen(bool isFrozen) { m_isFrozen = isFrozen; }
    /// Flush, also while frozen, for a deletion that the freeze must not keep from the disk. The freeze stays.
    bool FlushEvenIfFrozen();

private:
    struct Value {
        Json json;
        /// As the file held it at the start of the run.
        bool isAsFound = false;
        /// Its owner could not read it, so the file as it was found is kept before anything replaces it.
        bool isToKeep = false;
    };

    void Lock();
    void Load();
    void TakeMembers(const Json& object);
    void Set(std::string_view key, Json value);
    void Salvage(std::string_view damagedText);
    void KeepDamagedFile();
    void KeepUnreadableValues();
    /// Keeps the file as it was found, unless an earlier start has: as a second name of the file while it is still the
    /// one found, as a copy of its text otherwise. Returns where it is kept.
    std::string KeepTextAtStart(bool isFileAsFound);
    [[nodiscard]] std::string Path() const { return m_folder + "/preferences.json"; }
    [[nodiscard]] std::string KeptPath(int number) const;
    [[nodiscard]] std::string UnusedKeptPath() const;
    [[nodiscard]] std::optional<std::string> FoundKeptPath() const;

    std::string m_folder;
    Files::SystemCalls m_calls;
    std::optional<Files::FolderLock> m_lock; ///< Empty when the folder is of no use.
    /// False when the folder is of no use, or its save could not be read: the file is then never written over.
    bool m_isWritable = false;
    std::map<std::string, Value, std::less<>> m_values;
    std::string m_textAtStart;
    /// The file found at the start did not parse. It is kept before the first flush replaces it.
    bool m_isDamaged = false;
    bool m_isTextAtStartKept = false;
    bool m_isFrozen = false;
};

} // namespace Tervallo::inline Engine
