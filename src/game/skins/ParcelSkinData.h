// An egg skin: an egg model with its one or two colours.
#pragma once

#include "game/skins/AbstractSkinData.h"
#include "game/skins/SkinModels.h"

namespace Tervallo::Game::Skins {

// Describes its store item by its model: a one-part egg shows one picture in one colour, a
// two-part egg lays two pictures over each other, each with its own tint. The sprites are pointed
// to, not owned.
class ParcelSkinData final : public AbstractSkinData {
public:
    // Channels of 0 to 255 scaled to 0 to 1, so 161 becomes about 0.63.
    static constexpr Engine::Color DEFAULT_COLOR{161 / 255.0F, 138 / 255.0F, 17 / 255.0F, 1};

    Parcel::EnumParcelModel ParcelModel = Parcel::EnumParcelModel::Model1;
    int Price = 200;
    // This member hides the type of the same name within the class, which is why the type is
    // written with Engine:: here.
    Engine::Color Color = DEFAULT_COLOR;
    Engine::Color Color2 = DEFAULT_COLOR;
    Engine::Color ShopColor = DEFAULT_COLOR;
    const Sprite* StoreItemPreviewSprite = nullptr;
    const Sprite* StoreItemImageParcelModel1 = nullptr;
    const Sprite* StoreItemImageParcelModel2A = nullptr;
    const Sprite* StoreItemImageParcelModel2B = nullptr;

    void Declare(Settings& in_settings);

    // The store tints picture A with the second colour and picture B with the first: the reverse of the materials.
    [[nodiscard]] bool StoreItemImage1IsEnabled() const override { return true; }
    [[nodiscard]] const Sprite* StoreItemImage1() const override {
        return HasTwoParts() ? StoreItemImageParcelModel2A : StoreItemImageParcelModel1;
    }
    [[nodiscard]] Engine::Color StoreItemImage1Color() const override { return HasTwoParts() ? Color2 : Color; }
    [[nodiscard]] bool StoreItemImage2IsEnabled() const override { return HasTwoParts(); }
    // Returned for a one-part egg as well, so StoreItemImage2IsEnabled has to be asked first.
    [[nodiscard]] const Sprite* StoreItemImage2() const override { return StoreItemImageParcelModel2B; }
    [[nodiscard]] Engine::Color StoreItemImage2Color() const override { return Color; }
    [[nodiscard]] bool StoreItemImage3IsEnabled() const override { return false; }
    [[nodiscard]] const Sprite* StoreItemImage3() const override { return nullptr; }
    [[nodiscard]] Engine::Color StoreItemImage3Color() const override { return WHITE; }
    [[nodiscard]] int StoreItemCost() const override { return Price; }

private:
    // Every model but Model1 counts as two-part, including one added to the enum later.
    [[nodiscard]] bool HasTwoParts() const { return ParcelModel != Parcel::EnumParcelModel::Model1; }
};

} // namespace Tervallo::Game::Skins
