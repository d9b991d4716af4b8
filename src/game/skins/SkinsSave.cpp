/*
 * Keeps the unlocked hashes as a list in which SetUnlockedSkinHash looks before it adds, so
 * unlocking twice changes nothing.
 */
#include "game/skins/SkinsSave.h"

#include <algorithm>

namespace Tervallo::Game::Skins {

bool SkinsSave::IsUnlocked(int in_skinHash) const {
    return std::ranges::find(m_unlockedSkinsHashes, in_skinHash) != m_unlockedSkinsHashes.end();
}

void SkinsSave::SetUnlockedSkinHash(int in_skinHash) {
    if (!IsUnlocked(in_skinHash)) {
        m_unlockedSkinsHashes.push_back(in_skinHash);
    }
}

// These strings name the saved values and should survive a renaming of the members.
std::vector<Core::SavedField> SkinsSave::Fields() {
    return {{"m_selectedSkinHash", &m_selectedSkinHash}, {"m_unlockedSkinsHashes", &m_unlockedSkinsHashes}};
}

} // namespace Tervallo::Game::Skins
