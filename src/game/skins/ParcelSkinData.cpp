/*
 * Reads the settings of an egg skin: first those of the base class, then the egg's own model,
 * price, colours and store pictures.
 */
#include "game/skins/ParcelSkinData.h"

#include "engine/content/Settings.h"
#include "engine/render/Sprite.h"

namespace Tervallo::Game::Skins {

void ParcelSkinData::Declare(Settings& in_settings) {
    // Without this call the settings that the base class declares would not be read for eggs.
    AbstractSkinData::Declare(in_settings);
    in_settings.Optional("parcelModel", ParcelModel);
    in_settings.OptionalNotNegative("price", Price);
    in_settings.Optional("color", Color);
    in_settings.Optional("color2", Color2);
    in_settings.Optional("shopColor", ShopColor);
    in_settings.Optional("storeItemPreviewSprite", StoreItemPreviewSprite);
    in_settings.Optional("storeItemImageParcelModel1", StoreItemImageParcelModel1);
    in_settings.Optional("storeItemImageParcelModel2A", StoreItemImageParcelModel2A);
    in_settings.Optional("storeItemImageParcelModel2B", StoreItemImageParcelModel2B);
}

} // namespace Tervallo::Game::Skins
