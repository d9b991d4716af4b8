// The kinds of skin, each of which has a tab in the store.
#pragma once

#include "engine/base/EnumNames.h"

namespace Tervallo::Game::SkinsStore {

enum class SkinCategory { None = -1, Cars, Parcels };
TERVALLO_ENUM_NAMES(SkinCategory, None, Cars, Parcels)

} // namespace Tervallo::Game::SkinsStore
