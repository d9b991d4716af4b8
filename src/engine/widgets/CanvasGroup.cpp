/*
 * Loads the group's settings and lets animations drive alpha by name.
 */
#include "engine/widgets/CanvasGroup.h"

#include "engine/content/Settings.h"

namespace Tervallo::inline Engine {

void CanvasGroup::Declare(Settings& settings) {
    settings.Optional("alpha", alpha);
    settings.Optional("blocksPointer", blocksPointer);
}

Animatable::Setter CanvasGroup::FindProperty(std::string_view name) {
    if (name == "alpha") {
        // Captures this, so the setter must not be called after the group is gone.
        return [this](Vec4 value) { alpha = value.x; };
    }
    return {};
}

} // namespace Tervallo::inline Engine
