// Covers the whole screen, pages included, and swallows touches meanwhile. Show and Hide throw while there is no panel.
#pragma once

#include "core/ui/IOverlayPanel.h"

namespace Tervallo::Core::UI {

class UISystem;

class Overlay {
public:
    /// Takes the first panel among the UI root's children, or builds a plain one.
    static void Init(const UISystem& in_uiController);
    static void Show(float duration, const SimpleCallback& onCompleted, bool showLoadingAnimation = false);
    static void Hide(float duration, const SimpleCallback& onCompleted);
    static void Clear();

private:
    static void SwitchOff();

    static Handle<IOverlayPanel> s_overlayPanel;
};

} // namespace Tervallo::Core::UI
