// What the car and the egg databases share: owning and selecting skins, and keeping both in the save store.
// The first skin of a list is the default one, and always owned.
//
// Settings: guid, which is part of the save key and must never change.
#pragma once

#include "core/save/CoreSave.h"
#include "engine/content/Asset.h"
#include "game/skins/AbstractSkinData.h"
#include "game/skins/SkinsSave.h"

namespace Tervallo::Game::Skins {

class AbstractSkinsDatabase : public Asset {
public:
    void Declare(Settings& in_settings) override;

    [[nodiscard]] const std::string& GUID() const { return m_GUID; }
    /// Gives a database without an identifier a random one.
    void GenerateGUID();

    /// Restores ownership and selection. A database without an identifier stays as it is.
    void Initialize();
    void LoadAutoSavedObject();
    void SaveAutoSavedObject() const;

    // These ignore a skin that is not one of this database's own records.
    /// Does not ask whether the skin is owned.
    void SelectSkin(const AbstractSkinData& in_skinData);
    void UnlockSkin(const AbstractSkinData& in_skinData);
    void UnlockAndSelectSkin(const AbstractSkinData& in_skinData);

protected:
    /// Throws before Initialize.
    [[nodiscard]] const AbstractSkinData& Selection() const;

    template <class SkinData>
    [[nodiscard]] static std::vector<AbstractSkinData*> PointersTo(std::vector<SkinData>& in_skins) {
        std::vector<AbstractSkinData*> pointers;
        for (SkinData& skin : in_skins) {
            pointers.push_back(&skin);
        }
        return pointers;
    }

    template <class Record>
    [[nodiscard]] std::shared_ptr<Record> StoredOrNew() const {
        const std::shared_ptr<Record> stored = Core::CoreSave::Instance()->GetObject<Record>(SaveKey());
        return stored ? stored : std::make_shared<Record>();
    }

private:
    [[nodiscard]] virtual std::vector<AbstractSkinData*> ListSkins() = 0;
    [[nodiscard]] virtual std::string SaveKey() const = 0;
    [[nodiscard]] virtual std::shared_ptr<SkinsSave> ReadSavedObject() const = 0;
    virtual void OnSkinSelected() = 0;

    [[nodiscard]] AbstractSkinData* FindListed(const AbstractSkinData& in_skinData);

    std::string m_GUID;
    std::shared_ptr<SkinsSave> m_savedObject = std::make_shared<SkinsSave>(); ///< Shared with the save store.
    const AbstractSkinData* m_selectedSkinData = nullptr;
};

} // namespace Tervallo::Game::Skins
