// What the game modes and their worlds are known by. A mode's name is part of its save keys: never rename one.
#pragma once

#include "engine/base/EnumNames.h"

namespace Tervallo {

enum class EnumGameWorld { Unknown = -1, World1 = 101, World2 = 102 };
TERVALLO_ENUM_NAMES(EnumGameWorld, Unknown, World1, World2)

namespace GameMode {

enum class EnumGameMode { Undefined = -1, World1Endless = 101, World2Endless = 102, World1Level = 201 };
TERVALLO_ENUM_NAMES(EnumGameMode, Undefined, World1Endless, World2Endless, World1Level)

} // namespace GameMode
} // namespace Tervallo
