/*
 * Reads a shadow's colour and offset over the defaults of half-transparent black, 6 units down.
 */
#include "engine/widgets/Shadow.h"

#include "engine/content/Settings.h"

namespace Tervallo::inline Engine {

void Shadow::Declare(Settings& settings) {
    settings.Optional("color", color);
    settings.Optional("offset", offset);
}

} // namespace Tervallo::inline Engine
