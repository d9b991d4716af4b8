// What the driver reports of the running game.
#pragma once

#include "engine/base/Json.h"

namespace Tervallo::inline Engine {
class Scene;
}

namespace Tervallo::Playtest {

/// The pages, the controls, the race, the car and the egg. What the scene does not have is left out.
[[nodiscard]] Json::Object DescribeGame(Scene& in_scene);

} // namespace Tervallo::Playtest
