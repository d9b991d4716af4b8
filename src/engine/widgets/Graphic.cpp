/*
 * Reads the settings that graphics share and lets animation set the alpha.
 */
#include "engine/widgets/Graphic.h"

#include "engine/content/Settings.h"
#include "engine/widgets/RectTransform.h"

namespace Tervallo::inline Engine {

void Graphic::Declare(Settings& settings) {
    settings.Optional("color", m_color);
    settings.Optional("pointerTarget", m_isPointerTarget);
}

Animatable::Setter Graphic::FindProperty(std::string_view name) {
    if (name == "alpha") {
        // The setter holds a bare pointer to this graphic, so it must not be called after the
        // graphic is gone.
        return [this](Vec4 value) { m_color.a = value.x; };
    }
    return {};
}

void Graphic::OnLoaded() {
    static_cast<void>(GetNode().Require<RectTransform>());
}

} // namespace Tervallo::inline Engine
