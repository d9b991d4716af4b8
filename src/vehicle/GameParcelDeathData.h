// How and where a cargo was lost.
#pragma once

#include "engine/math/Math.h"

namespace Tervallo::Game::Parcel {

enum class EnumDeathType { Undefined, HitSolideSurface, HitWater, HitLava };

struct GameParcelDeathData {
    EnumDeathType DeathType = EnumDeathType::Undefined;
    Vec3 Position;
    Quat Rotation;
};

} // namespace Tervallo::Game::Parcel
