// The player's progress, by key. Values live in memory; the changed ones go to the preferences, encrypted, when the
// game is paused and when it ends. Each key holds one kind of value: asking for another kind throws.
#pragma once

#include "core/AbstractCoreSystem.h"
#include "core/save/SavedRecord.h"

namespace Tervallo::Core {

class CoreSave final : public AbstractCoreSystem {
public:
    using Record = std::shared_ptr<SavedRecord>;
    using Value = std::variant<bool, int, float, std::string, Record>;
    struct Entry {
        std::string key;
        Value value;
        bool isDirty = false;
    };

    /// Empty when the scene has no save store.
    [[nodiscard]] static Handle<CoreSave> Instance();

    void Initialize() override {}

    void SaveBool(std::string_view key, bool value) { SetValue(key, value); }
    void SaveInt(std::string_view key, int value) { SetValue(key, value); }
    void SaveFloat(std::string_view key, float value) { SetValue(key, value); }
    void SaveString(std::string_view key, std::string value) { SetValue(key, std::move(value)); }
    /// Shares the record with the caller: it is written with the fields that it has at the time of writing.
    void SaveObject(std::string_view key, Record obj) { SetValue(key, std::move(obj)); }

    // The default stands in for a value that is missing or cannot be read.
    [[nodiscard]] bool GetBool(std::string_view in_key, bool in_defaultValue = false);
    [[nodiscard]] int GetInt(std::string_view in_key, int in_defaultValue = 0);
    [[nodiscard]] float GetFloat(std::string_view in_key, float in_defaultValue = 0);
    [[nodiscard]] std::string GetString(std::string_view in_key, std::string in_defaultValue = {});
    template <std::derived_from<SavedRecord> T>
    [[nodiscard]] std::shared_ptr<T> GetObject(std::string_view in_key, std::shared_ptr<T> in_defaultObj = nullptr) {
        const Record record = GetRecord(in_key, std::move(in_defaultObj), std::make_shared<T>());
        std::shared_ptr<T> asked = std::dynamic_pointer_cast<T>(record);
        if (record && !asked) {
            ThrowWrongKind(in_key);
        }
        return asked;
    }

    /// Writes the changed values and flushes the preferences. Whatever was set in the preferences beforehand reaches
    /// the disk in the same step, or not at all: that is how a claimed word stays together with its coins.
    /// Does nothing while the player asks for their data to be deleted.
    void Save();
    /// Save on the scene's store; where the scene has none, the preferences are flushed alone, with whatever has been
    /// set in them.
    static void SaveProgress();

    void DeleteKey(std::string_view in_key);
    /// Deletes every preference, also those that did not come through this store, and writes the deletion at once,
    /// even while the player asks for their data to be deleted.
    void DeleteAll();

    [[nodiscard]] int GetKeyCount() const { return static_cast<int>(m_dataStore.size()); }
    /// In the order in which the keys were first used.
    [[nodiscard]] std::vector<Entry>& GetDataStore() { return m_dataStore; }

private:
    void OnLoaded() override;
    void OnPause(bool in_isPaused) override;
    void OnDestroy() override;

    [[nodiscard]] Entry* Find(std::string_view in_key);
    void SetValue(std::string_view in_key, Value in_value);
    [[nodiscard]] Record GetRecord(std::string_view in_key, Record in_default, const Record& in_blank);
    template <class T, class Parser>
    [[nodiscard]] T GetValue(std::string_view in_key, T in_default, Parser in_parse);
    template <class T, class Parser>
    [[nodiscard]] static T LoadFromPlayerPrefs(std::string_view in_key, T in_default, Parser in_parse);
    static void SetToPlayerPrefs(std::string_view in_key, const Value& in_value);
    /// Base64 of a fresh initialisation vector followed by the AES-256-CBC cipher text.
    [[nodiscard]] static std::string EncryptString(std::string_view in_plainText);
    [[nodiscard]] static std::string DecryptString(std::string_view in_cipherText);
    [[noreturn]] static void ThrowWrongKind(std::string_view in_key);

    static Handle<CoreSave> s_instance;

    std::vector<Entry> m_dataStore;
};

} // namespace Tervallo::Core
