/*
 * Reads which parcel model this is, with Model1 as the default.
 */
#include "game/GameParcel.h"

#include "engine/content/Settings.h"

namespace Tervallo::Game::Parcel {

void GameParcel::Declare(Settings& in_settings) {
    in_settings.Optional("parcelModel", m_parcelModel);
}

} // namespace Tervallo::Game::Parcel
