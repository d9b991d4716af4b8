// What skins are paid with.
#pragma once

#include "engine/base/EnumNames.h"
#include "engine/scene/Component.h"

namespace Tervallo {

enum class CurrencyType { Coins = 1 };
TERVALLO_ENUM_NAMES(CurrencyType, Coins)

namespace Game {

/// Marks a node as a currency.
class Currency final : public Component {};

} // namespace Game
} // namespace Tervallo
