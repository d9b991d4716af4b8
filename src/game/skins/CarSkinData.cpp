/*
 * Reads a car skin's settings on top of those shared by all skins; apart from the price, which
 * must not be negative, the values are taken unchecked here.
 */
#include "game/skins/CarSkinData.h"

#include "engine/content/Settings.h"
#include "engine/render/Sprite.h"

namespace Tervallo::Game::Skins {

void CarSkinData::Declare(Settings& in_settings) {
    // The base Declare is not virtual and is hidden by this one, so without this call guid and
    // currencyType would not be read.
    AbstractSkinData::Declare(in_settings);
    in_settings.Optional("carModel", CarModel);
    in_settings.OptionalNotNegative("price", Price);
    in_settings.Optional("carBodyColor", CarBodyColor);
    in_settings.Optional("carContainerColor", CarContainerColor);
    in_settings.Optional("carBottomBorderColor", CarBottomBorderColor);
    in_settings.Optional("carLightColor", CarLightColor);
    in_settings.Optional("carWheelOuterColor", CarWheelOuterColor);
    in_settings.Optional("hasDecal", HasDecal);
    in_settings.Optional("carDecalColor", CarDecalColor);
    in_settings.Optional("storeItemImageCar", StoreItemImageCar);
    in_settings.Optional("storeItemImageWheels", StoreItemImageWheels);
    in_settings.Optional("storeItemImageDecal", StoreItemImageDecal);
}

} // namespace Tervallo::Game::Skins
