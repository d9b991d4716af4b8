// A page that lies over another and knows whether it is open.
#pragma once

#include "core/ui/UIPage.h"

namespace Tervallo::Core::UI {

class PopupWindow : public UIPage {
public:
    [[nodiscard]] virtual bool IsOpened() const = 0;
};

} // namespace Tervallo::Core::UI
