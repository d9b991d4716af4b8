// A page whose content lies under one container, which is switched on only while the page is displayed.
//
// Settings: pageContainer.
#pragma once

#include "core/ui/UIPage.h"
#include "engine/scene/Node.h"

namespace Tervallo::Game::UI {

class UIContainerPage : public Core::UI::UIPage {
public:
    void Declare(Settings& in_settings) override;

protected:
    /// The page closes at once unless it animates its hide.
    void OnPlayHideAnimation() override { FinishHide(); }

    void ReportOpened();
    /// Switches the container off and reports the page closed.
    void FinishHide();

    Handle<Node> m_pageContainer;
};

} // namespace Tervallo::Game::UI
