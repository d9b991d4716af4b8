// A save folder written without playing for it: a rich player's, a nearly finished word's, or one that no game would
// ever write.
#pragma once

#include "engine/base/Json.h"

namespace Tervallo::Playtest {

class ForgedSave {
public:
    /// The content gives the key that saved values are encrypted with.
    explicit ForgedSave(const std::string& in_contentFolder);

    /// A value of the save store, by its plain text.
    ForgedSave& SetValue(std::string_view in_key, std::string_view in_text);
    ForgedSave& SetProgress(int in_games, int in_coins, int in_bestScore);
    ForgedSave& SetWord(int in_index, std::string_view in_letters, int in_wordsClaimed);

    /// Replaces the folder's preferences.
    void WriteTo(const std::string& in_saveFolder) const;

private:
    std::string m_saveKey;
    Json::Object m_preferences;
};

} // namespace Tervallo::Playtest
