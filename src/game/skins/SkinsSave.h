// Which skins of one database the player owns, and which one is selected, by their hashes.
#pragma once

#include "core/save/SavedRecord.h"

namespace Tervallo::Game::Skins {

class SkinsSave : public Core::SavedRecord {
public:
    [[nodiscard]] bool IsUnlocked(int in_skinHash) const;
    [[nodiscard]] bool IsSelected(int in_skinHash) const { return in_skinHash == m_selectedSkinHash; }
    [[nodiscard]] int SelectedSkinHash() const { return m_selectedSkinHash; }
    /// In the order of unlocking, each once.
    [[nodiscard]] const std::vector<int>& UnlockedSkinHashes() const { return m_unlockedSkinsHashes; }

    virtual void SetSelectedSkinHash(int in_skinHash) { m_selectedSkinHash = in_skinHash; }
    void SetUnlockedSkinHash(int in_skinHash);

private:
    [[nodiscard]] std::vector<Core::SavedField> Fields() override;

    int m_selectedSkinHash = 0;
    std::vector<int> m_unlockedSkinsHashes;
};

} // namespace Tervallo::Game::Skins
