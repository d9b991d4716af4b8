#include "core/save/CoreSave.h"

#include "core/SceneInstance.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/storage/Crypto.h"
#include "engine/storage/Preferences.h"
#include "platform/GameSettings.h"
#include "platform/PublisherSdk.h"

#include <algorithm>

namespace Tervallo::Core {
namespace {

/// The plain text of each kind of value. None of them depends on the locale.
struct TextForm {
    std::string operator()(bool in_value) const { return in_value ? "1" : "0"; }
    std::string operator()(int in_value) const { return std::to_string(in_value); }
    std::string operator()(float in_value) const { return fmt::format("{}", in_value); }
    std::string operator()(const std::string& in_value) const { return in_value; }
    std::string operator()(const CoreSave::Record& in_value) const { return in_value ? in_value->ToJson().Dump() : ""; }
};

/// Saves made under one key cannot be read under another, so the setting must never change.
std::string EncryptionKey() {
    return Platform::GameSettings::Load().saveKey;
}

} // namespace

Handle<CoreSave> CoreSave::s_instance;

Handle<CoreSave> CoreSave::Instance() {
    return FindInstance(s_instance);
}

bool CoreSave::GetBool(std::string_view in_key, bool in_defaultValue) {
    return GetValue(in_key, in_defaultValue, [](std::string_view in_text) { return ParseInt(in_text).value() == 1; });
}

int CoreSave::GetInt(std::string_view in_key, int in_defaultValue) {
    return GetValue(in_key, in_defaultValue, [](std::string_view in_text) { return ParseInt(in_text).value(); });
}

float CoreSave::GetFloat(std::string_view in_key, float in_defaultValue) {
    return GetValue(in_key, in_defaultValue, [](std::string_view in_text) { return ParseFloat(in_text).value(); });
}

std::string CoreSave::GetString(std::string_view in_key, std::string in_defaultValue) {
    return GetValue(in_key, std::move(in_defaultValue), [](std::string_view in_text) { return std::string(in_text); });
}

CoreSave::Record CoreSave::GetRecord(std::string_view in_key, Record in_default, const Record& in_blank) {
    return GetValue(in_key, std::move(in_default), [&](std::string_view in_text) -> Record {
        if (in_text.empty()) {
            return nullptr;
        }
        // Members of a later version, or damaged ones, would be gone after the record's next write.
        if (!in_blank->FillFrom(Json::Parse(in_text))) {
            Service<Preferences>().KeepBeforeReplacing(in_key);
        }
        return in_blank;
    });
}

void CoreSave::Save() {
    if (Service<Platform::PublisherSdk>().IsDataDeletionRequested()) {
        return;
    }
    for (Entry& entry : m_dataStore) {
        if (entry.isDirty) {
            SetToPlayerPrefs(entry.key, entry.value);
            entry.isDirty = false;
        }
    }
    Service<Preferences>().Flush();
}

void CoreSave::SaveProgress() {
    if (const Handle<CoreSave> store = Instance()) {
        store->Save();
    } else {
        Service<Preferences>().Flush();
    }
}

void CoreSave::DeleteKey(std::string_view in_key) {
    Service<Preferences>().DeleteKey(in_key);
    if (const auto found = std::ranges::find(m_dataStore, in_key, &Entry::key); found != m_dataStore.end()) {
        m_dataStore.erase(found);
    }
}

void CoreSave::DeleteAll() {
    m_dataStore.clear();
    Preferences& preferences = Service<Preferences>();
    preferences.DeleteAll();
    // A data-deletion request keeps progress off the disk, but must not keep it from being deleted. Whatever is set
    // afterwards, such as the bonus word that is written again as the game quits, stays off the disk with the request.
    preferences.FlushEvenIfFrozen();
}

void CoreSave::OnLoaded() {
    // A faulty key stops the start. Found out later, it would pass for a lost save.
    EncryptionKey();
}

void CoreSave::OnPause(bool in_isPaused) {
    if (in_isPaused) {
        Save();
    }
}

void CoreSave::OnDestroy() {
    Save();
    s_instance = nullptr;
}

CoreSave::Entry* CoreSave::Find(std::string_view in_key) {
    const auto found = std::ranges::find(m_dataStore, in_key, &Entry::key);
    return found == m_dataStore.end() ? nullptr : &*found;
}

void CoreSave::SetValue(std::string_view in_key, Value in_value) {
    Entry* entry = Find(in_key);
    if (!entry) {
        entry = &m_dataStore.emplace_back(Entry{std::string(in_key), {}});
    }
    entry->value = std::move(in_value);
    entry->isDirty = true;
}

template <class T, class Parser>
T CoreSave::GetValue(std::string_view in_key, T in_default, Parser in_parse) {
    const Entry* entry = Find(in_key);
    if (!entry) {
        T loaded = LoadFromPlayerPrefs(in_key, std::move(in_default), in_parse);
        m_dataStore.push_back({std::string(in_key), loaded});
        return loaded;
    }
    if (!std::holds_alternative<T>(entry->value)) {
        ThrowWrongKind(in_key);
    }
    return std::get<T>(entry->value);
}

template <class T, class Parser>
T CoreSave::LoadFromPlayerPrefs(std::string_view in_key, T in_default, Parser in_parse) {
    Preferences& preferences = Service<Preferences>();
    if (!preferences.HasKey(in_key)) {
        return in_default;
    }
    try {
        return in_parse(DecryptString(preferences.GetString(in_key)));
    } catch (const std::exception&) {
        Log::Warning("Failed to decrypt or parse value for key: {}. Returning default value.", in_key);
        // Under another key, or after a slip of the disk, the value may still be the player's.
        preferences.KeepBeforeReplacing(in_key);
        return in_default;
    }
}

void CoreSave::SetToPlayerPrefs(std::string_view in_key, const Value& in_value) {
    Service<Preferences>().SetString(in_key, EncryptString(std::visit(TextForm(), in_value)));
}

std::string CoreSave::EncryptString(std::string_view in_plainText) {
    const std::string iv = Crypto::RandomBytes(Crypto::AES_BLOCK_BYTES);
    return Crypto::EncodeBase64(iv + Crypto::EncryptAes(in_plainText, EncryptionKey(), iv));
}

std::string CoreSave::DecryptString(std::string_view in_cipherText) {
    const std::string bytes = Crypto::DecodeBase64(in_cipherText);
    if (bytes.size() <= Crypto::AES_BLOCK_BYTES) {
        throw std::runtime_error("a saved value is too short");
    }
    return Crypto::DecryptAes(bytes.substr(Crypto::AES_BLOCK_BYTES), EncryptionKey(),
                              bytes.substr(0, Crypto::AES_BLOCK_BYTES));
}

void CoreSave::ThrowWrongKind(std::string_view in_key) {
    throw std::logic_error(fmt::format("The saved key {} holds another kind of value.", in_key));
}

} // namespace Tervallo::Core
