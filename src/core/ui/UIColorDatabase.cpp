/*
 * Reads the palette list and rejects an empty one, because UISystem answers an unknown palette id
 * with the first entry.
 */
#include "core/ui/UIColorDatabase.h"

#include "engine/content/Settings.h"

namespace Tervallo::UI {

void UIColorDatabase::Declare(Settings& in_settings) {
    in_settings.Required("messageBoxPopupColorPalettes", MessageBoxPopupColorPalettes);
    in_settings.Check(!MessageBoxPopupColorPalettes.empty(), "messageBoxPopupColorPalettes", "needs a palette");
}

} // namespace Tervallo::UI
