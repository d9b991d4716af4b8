/*
 * Tells UISystem when a page has opened or closed. A derived page has to call ReportOpened itself
 * once it is in view.
 */
#include "screens/common/UIContainerPage.h"

#include "core/ui/UISystem.h"
#include "engine/content/Settings.h"

namespace Tervallo::Game::UI {

void UIContainerPage::Declare(Settings& in_settings) {
    UIPage::Declare(in_settings);
    in_settings.Required("pageContainer", m_pageContainer);
}

void UIContainerPage::ReportOpened() {
    Core::UI::UISystem::OnPageOpened(*this);
}

void UIContainerPage::FinishHide() {
    // Off before the report, so whatever the report sets going finds the content already hidden.
    m_pageContainer->SetActive(false);
    Core::UI::UISystem::OnPageClosed(*this);
}

} // namespace Tervallo::Game::UI
