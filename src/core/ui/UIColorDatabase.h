// The palettes that the message box can wear.
//
// Settings: messageBoxPopupColorPalettes (at least one).
#pragma once

#include "core/ui/UIMessageBoxPopupColorPalette.h"

namespace Tervallo::UI {

class UIColorDatabase final : public Asset {
public:
    void Declare(Settings& in_settings) override;

    std::vector<UIMessageBoxPopupColorPalette> MessageBoxPopupColorPalettes;
};

} // namespace Tervallo::UI
