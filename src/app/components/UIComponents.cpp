/*
 * Registers the shared UI system, the touch and button helpers, and the developer button, which is
 * known to content in every run.
 */
#include "app/Components.h"
#include "core/ui/UIButtonScaleOnClick.h"
#include "core/ui/UIDeveloperButtonToggleUI.h"
#include "core/ui/UIEmptyGraphic.h"
#include "core/ui/UISystem.h"
#include "core/ui/UITouchDetector.h"

namespace Tervallo::App {

void AddUIComponents(ComponentTypes& types) {
    using namespace Core::UI;
    types.Add<UISystem, UITouchDetector, UIEmptyGraphic, UIButtonScaleOnClick,
              DeveloperMode::UIDeveloperButtonToggleUI>();
}

} // namespace Tervallo::App
