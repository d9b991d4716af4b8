/*
 * Builds a preferences file in memory, entry by entry, and writes it in one go. The setters return
 * the object so that calls can be chained, and nothing reaches the disk before WriteTo.
 */
#include "playtest/ForgedSave.h"

#include "engine/storage/Crypto.h"
#include "engine/storage/Files.h"
#include "modes/GameModeWorld1Endless.h"

namespace Tervallo::Playtest {

ForgedSave::ForgedSave(const std::string& in_contentFolder)
    : m_saveKey(Json::Parse(Files::Read(in_contentFolder + "/settings.json").value_or("{}"))["saveKey"].AsText()) {}

ForgedSave& ForgedSave::SetValue(std::string_view in_key, std::string_view in_text) {
    const std::string iv(Crypto::AES_BLOCK_BYTES, 0);
    // The initialisation vector goes in front of the cipher text, so the reader finds it in the
    // value itself. Entries are appended: setting a key twice leaves two of them.
    m_preferences.push_back(
        {std::string(in_key), Crypto::EncodeBase64(iv + Crypto::EncryptAes(in_text, m_saveKey, iv))});
    return *this;
}

ForgedSave& ForgedSave::SetProgress(int in_games, int in_coins, int in_bestScore) {
    const Json record =
        Json::Object{{"m_playedGamesTotal", in_games}, {"m_currencyCoins", in_coins}, {"m_bestScore", in_bestScore}};
    return SetValue(GameMode::Endless::GameModeWorld1Endless::KEY_SAVED_OBJECT, record.Dump());
}

ForgedSave& ForgedSave::SetWord(int in_index, std::string_view in_letters, int in_wordsClaimed) {
    const std::string prefix = "GameMode_World1Endless_WordCollector_";
    // These three go in as they are, without the encryption that SetValue applies.
    m_preferences.push_back({prefix + "Active_Word_Index", in_index});
    m_preferences.push_back({prefix + "Collected_Chararacters", in_letters});
    m_preferences.push_back({prefix + "Collected_Words_Total", in_wordsClaimed});
    return *this;
}

void ForgedSave::WriteTo(const std::string& in_saveFolder) const {
    Files::Replace(in_saveFolder + "/preferences.json", Json(m_preferences).Dump());
}

} // namespace Tervallo::Playtest
