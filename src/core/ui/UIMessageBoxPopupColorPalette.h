// The colours of one look of the message box.
//
// Settings: paletteID, frame, frameShadow, frameLight, screen, button, buttonShadow.
#pragma once

#include "engine/base/EnumNames.h"
#include "engine/content/Asset.h"
#include "engine/math/Color.h"

namespace Tervallo::UI {

struct UIMessageBoxPopupColorPalette {
    enum class EnumPaletteID { Blue = 1, Orange = 2, Rosy = 3 };

    void Declare(Settings& in_settings);

    EnumPaletteID PaletteID{};
    Color Frame;
    Color FrameShadow;
    Color FrameLight;
    Color Screen;
    Color Button;
    Color ButtonShadow;
};
TERVALLO_ENUM_NAMES(UIMessageBoxPopupColorPalette::EnumPaletteID, Blue, Orange, Rosy)

} // namespace Tervallo::UI
