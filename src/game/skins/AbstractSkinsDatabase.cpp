/*
 * Restores, changes and saves which skins are owned and which one is selected. Initialize reads
 * the saved record and copies its state onto the listed skins; later unlocks and selections update
 * both the record and the skins, then save. Derived databases supply the list, the save key and
 * the reaction to a selection.
 */
#include "game/skins/AbstractSkinsDatabase.h"

#include "engine/content/Settings.h"
#include "game/skins/Guid.h"

#include <algorithm>

namespace Tervallo::Game::Skins {

void AbstractSkinsDatabase::Declare(Settings& in_settings) {
    in_settings.Optional("guid", m_GUID);
}

void AbstractSkinsDatabase::GenerateGUID() {
    if (m_GUID.empty()) {
        m_GUID = NewGuid();
    }
}

void AbstractSkinsDatabase::Initialize() {
    const std::vector<AbstractSkinData*> skins = ListSkins();
    // Returning here leaves m_selectedSkinData null, so Selection throws.
    if (m_GUID.empty() || skins.empty()) {
        return;
    }
    LoadAutoSavedObject();
    // The default skin also stands in for a selected one that has been taken out of the list.
    const AbstractSkinData* selected = skins.front();
    for (AbstractSkinData* skin : skins) {
        // This must come before the lookups: it computes the hash they use, and it also resets the
        // lock.
        skin->Initialize();
        skin->SetIsUnlocked(m_savedObject->IsUnlocked(skin->Hash()));
        if (m_savedObject->IsSelected(skin->Hash())) {
            selected = skin;
        }
    }
    // Done after the loop, which would otherwise overwrite it with the saved state.
    skins.front()->SetIsUnlocked(true);
    // Restoring goes through the normal path, so it also saves and calls OnSkinSelected.
    SelectSkin(*selected);
}

void AbstractSkinsDatabase::LoadAutoSavedObject() {
    m_savedObject = ReadSavedObject();
}

void AbstractSkinsDatabase::SaveAutoSavedObject() const {
    Core::CoreSave::Instance()->SaveObject(SaveKey(), m_savedObject);
}

void AbstractSkinsDatabase::SelectSkin(const AbstractSkinData& in_skinData) {
    if (!FindListed(in_skinData)) {
        return;
    }
    m_savedObject->SetSelectedSkinHash(in_skinData.Hash());
    SaveAutoSavedObject();
    // This points into the derived database's own list, so the skins must not move or be removed
    // afterwards.
    m_selectedSkinData = &in_skinData;
    OnSkinSelected();
}

void AbstractSkinsDatabase::UnlockSkin(const AbstractSkinData& in_skinData) {
    if (AbstractSkinData* skin = FindListed(in_skinData)) {
        skin->SetIsUnlocked(true);
        m_savedObject->SetUnlockedSkinHash(skin->Hash());
        SaveAutoSavedObject();
    }
}

void AbstractSkinsDatabase::UnlockAndSelectSkin(const AbstractSkinData& in_skinData) {
    UnlockSkin(in_skinData);
    SelectSkin(in_skinData);
}

const AbstractSkinData& AbstractSkinsDatabase::Selection() const {
    if (!m_selectedSkinData) {
        throw std::logic_error(TypeName(typeid(*this)) +
                               " has no selected skin: it has no guid, or is not initialised");
    }
    return *m_selectedSkinData;
}

AbstractSkinData* AbstractSkinsDatabase::FindListed(const AbstractSkinData& in_skinData) {
    const std::vector<AbstractSkinData*> skins = ListSkins();
    // Skins are matched by address, so a copy with the same guid is not found.
    const auto found = std::ranges::find(skins, &in_skinData);
    return found != skins.end() ? *found : nullptr;
}

} // namespace Tervallo::Game::Skins
