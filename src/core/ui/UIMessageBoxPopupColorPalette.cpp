/*
 * Reads one palette, in which each entry may be left out. An id left at its default is 0, outside
 * the named values 1 to 3, so a search for a named id passes that palette over.
 */
#include "core/ui/UIMessageBoxPopupColorPalette.h"

#include "engine/content/Settings.h"

namespace Tervallo::UI {

void UIMessageBoxPopupColorPalette::Declare(Settings& in_settings) {
    in_settings.Optional("paletteID", PaletteID);
    in_settings.Optional("frame", Frame);
    in_settings.Optional("frameShadow", FrameShadow);
    in_settings.Optional("frameLight", FrameLight);
    in_settings.Optional("screen", Screen);
    in_settings.Optional("button", Button);
    in_settings.Optional("buttonShadow", ButtonShadow);
}

} // namespace Tervallo::UI
