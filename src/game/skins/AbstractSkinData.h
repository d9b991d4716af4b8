// One look that the player can own, and what the store needs to draw it: three tinted pictures and a price.
//
// Settings: guid, currencyType. Saves know a skin by the hash of its guid, so a guid must never change. Each kind keeps
// its own price, which is never negative: buying the skin would pay the player.
#pragma once

#include "engine/math/Color.h"
#include "game/Currency.h"

namespace Tervallo::inline Engine {
class Sprite;
}

namespace Tervallo::Game::Skins {

class AbstractSkinsDatabase;

/// Part of the saved format. It runs over the text's UTF-16 code units, up to the first NUL.
[[nodiscard]] int IdentityHash(std::string_view in_text);

class AbstractSkinData {
public:
    Tervallo::CurrencyType CurrencyType = Tervallo::CurrencyType::Coins;
    std::string GUID;

    virtual ~AbstractSkinData() = default;
    void Declare(Settings& in_settings);

    /// Works out the hash, and locks the skin.
    void Initialize();

    [[nodiscard]] bool IsUnlocked() const { return m_isUnlocked; }
    void SetIsUnlocked(bool in_isUnlocked) { m_isUnlocked = in_isUnlocked; }
    [[nodiscard]] AbstractSkinsDatabase* SkinsDatabase() const { return m_skinsDatabase; }
    void SetSkinsDatabase(AbstractSkinsDatabase* in_database) { m_skinsDatabase = in_database; }
    [[nodiscard]] int Hash() const { return m_hash; }
    void SetHash(int in_hash) { m_hash = in_hash; }

    [[nodiscard]] virtual bool StoreItemImage1IsEnabled() const = 0;
    [[nodiscard]] virtual const Sprite* StoreItemImage1() const = 0;
    [[nodiscard]] virtual Color StoreItemImage1Color() const = 0;
    [[nodiscard]] virtual bool StoreItemImage2IsEnabled() const = 0;
    [[nodiscard]] virtual const Sprite* StoreItemImage2() const = 0;
    [[nodiscard]] virtual Color StoreItemImage2Color() const = 0;
    [[nodiscard]] virtual bool StoreItemImage3IsEnabled() const = 0;
    [[nodiscard]] virtual const Sprite* StoreItemImage3() const = 0;
    [[nodiscard]] virtual Color StoreItemImage3Color() const = 0;
    /// In coins.
    [[nodiscard]] virtual int StoreItemCost() const = 0;

private:
    bool m_isUnlocked = false;
    AbstractSkinsDatabase* m_skinsDatabase = nullptr;
    int m_hash = 0;
};

} // namespace Tervallo::Game::Skins
