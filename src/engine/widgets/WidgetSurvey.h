// What a player could tap and read right now, for tests and the driver. Points are pixels.
#pragma once

#include "engine/widgets/WidgetList.h"

#include <map>
#include <string>

namespace Tervallo::inline Engine {

class RenderWorld;

namespace WidgetSurvey {

[[nodiscard]] std::map<std::string, Vec2i> ReachableControls(const WidgetList& screen);
[[nodiscard]] std::vector<std::string> VisibleLabels(const RenderWorld& world, const WidgetList& screen);

} // namespace WidgetSurvey

} // namespace Tervallo::inline Engine
