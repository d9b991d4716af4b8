// A car skin: a car model with its six colours.
#pragma once

#include "game/skins/AbstractSkinData.h"
#include "game/skins/SkinModels.h"

namespace Tervallo::Game::Skins {

// The store's pictures one, two and three are the car, the decal and the wheels, tinted with the
// body, decal and outer wheel colours. The container, bottom border and light colours do not show
// up in the store.
class CarSkinData final : public AbstractSkinData {
public:
    // GameCarsDatabase looks up the car's template and physics values by this model.
    Car::EnumGameCarModel CarModel = Car::EnumGameCarModel::Model1;
    // In coins; this default applies when the settings give no price.
    int Price = 888;
    Color CarBodyColor = BLACK;
    Color CarContainerColor = BLACK;
    Color CarBottomBorderColor = BLACK;
    Color CarLightColor = BLACK;
    Color CarWheelOuterColor = BLACK;
    // Switches the store's decal picture. UpdateCarMaterials applies CarDecalColor whatever this
    // says.
    bool HasDecal = false;
    Color CarDecalColor = BLACK;
    // The three sprites are plain pointers that the skin does not own, and they stay null when not
    // set.
    const Sprite* StoreItemImageCar = nullptr;
    const Sprite* StoreItemImageWheels = nullptr;
    const Sprite* StoreItemImageDecal = nullptr;

    void Declare(Settings& in_settings);

    [[nodiscard]] bool StoreItemImage1IsEnabled() const override { return true; }
    [[nodiscard]] const Sprite* StoreItemImage1() const override { return StoreItemImageCar; }
    [[nodiscard]] Color StoreItemImage1Color() const override { return CarBodyColor; }
    [[nodiscard]] bool StoreItemImage2IsEnabled() const override { return HasDecal; }
    [[nodiscard]] const Sprite* StoreItemImage2() const override { return StoreItemImageDecal; }
    [[nodiscard]] Color StoreItemImage2Color() const override { return CarDecalColor; }
    [[nodiscard]] bool StoreItemImage3IsEnabled() const override { return true; }
    [[nodiscard]] const Sprite* StoreItemImage3() const override { return StoreItemImageWheels; }
    [[nodiscard]] Color StoreItemImage3Color() const override { return CarWheelOuterColor; }
    [[nodiscard]] int StoreItemCost() const override { return Price; }
};

} // namespace Tervallo::Game::Skins
