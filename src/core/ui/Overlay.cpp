/*
 * Keeps one panel for the whole program and passes the calls on to it. Init has to come first, and
 * Clear lets go of the panel so that a later Init can look for another.
 */
#include "core/ui/Overlay.h"

#include "core/ui/DummyOverlayPanel.h"
#include "core/ui/UISystem.h"
#include "engine/scene/Node.h"

namespace Tervallo::Core::UI {

Handle<IOverlayPanel> Overlay::s_overlayPanel;

void Overlay::Init(const UISystem& in_uiController) {
    Node& root = in_uiController.GetNode();
    for (const auto& child : root.Children()) {
        if (auto* panel = child->Get<IOverlayPanel>()) {
            // The interface is no component by itself, so the handle also takes the panel as a
            // Component. The cast throws if the panel is not one.
            s_overlayPanel = {*panel, dynamic_cast<const Component&>(*panel)};
            break;
        }
    }
    if (!s_overlayPanel) {
        s_overlayPanel = Handle(&DummyOverlayPanel::Create(root));
    }
    s_overlayPanel->Init();
    SwitchOff();
}

void Overlay::Show(float duration, const SimpleCallback& onCompleted, bool showLoadingAnimation) {
    s_overlayPanel->SetState(true);
    s_overlayPanel->Show(duration, onCompleted);
    if (showLoadingAnimation) {
        s_overlayPanel->SetLoadingState(true);
    }
}

void Overlay::Hide(float duration, const SimpleCallback& onCompleted) {
    // The callback is captured by value because it runs after Hide has returned. Switching off
    // comes first, so that a callback which shows the overlay again is not undone.
    s_overlayPanel->Hide(duration, [onCompleted] {
        SwitchOff();
        onCompleted();
    });
}

void Overlay::Clear() {
    if (s_overlayPanel) {
        s_overlayPanel->Clear();
        s_overlayPanel = nullptr;
    }
}

void Overlay::SwitchOff() {
    s_overlayPanel->SetState(false);
    s_overlayPanel->SetLoadingState(false);
}

} // namespace Tervallo::Core::UI
