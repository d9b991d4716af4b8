// The callbacks that tweens, pages and the game flow pass around.
// Bind one as {this, &Page::Method} or {this, [this] { ... }}: it then does nothing once its receiver is gone.
#pragma once

#include "engine/base/Callback.h"
#include "engine/math/Math.h"

#include <string>

namespace Tervallo::Core {

using SimpleCallback = Callback<>;
using SimpleFloatCallback = Callback<float>;
using SimpleIntCallback = Callback<int>;
using SimpleBoolCallback = Callback<bool>;
using SimpleStringCallback = Callback<const std::string&>;
using SimpleVector2Callback = Callback<Vec2>;
using SimpleVector3Callback = Callback<Vec3>;

} // namespace Tervallo::Core
