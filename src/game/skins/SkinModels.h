// The models that a skin can dress.
#pragma once

#include "engine/base/EnumNames.h"

namespace Tervallo::Game::Car {

enum class EnumGameCarModel { Model1, Model2, Model3 };
TERVALLO_ENUM_NAMES(EnumGameCarModel, Model1, Model2, Model3)

} // namespace Tervallo::Game::Car

namespace Tervallo::Game::Parcel {

/// The first is the one-part egg; the others have two parts.
enum class EnumParcelModel { Model1, Model2, Model3 };
TERVALLO_ENUM_NAMES(EnumParcelModel, Model1, Model2, Model3)

} // namespace Tervallo::Game::Parcel
