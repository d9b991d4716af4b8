/*
 * Connects the three buttons of the settings popup to their actions: closing goes through the UI
 * system, while privacy and contact go to the publisher wrapper. The sliding itself is left to the
 * base class.
 */
#include "screens/settings/UISettingsPage.h"

#include "core/ui/UISystem.h"
#include "engine/content/Settings.h"
#include "engine/widgets/Button.h"
#include "screens/common/PageRequests.h"
#include "services/PublisherWrapper.h"

namespace Tervallo::Game::UI {

void UISettingsPage::Declare(Settings& in_settings) {
    UISlidingPopup::Declare(in_settings);
    in_settings.Required("closeButton", m_closeButton);
    in_settings.Required("buttonPrivacy", m_buttonPrivacy);
    in_settings.Required("buttonContactUs", m_buttonContactUs);
}

void UISettingsPage::OnInit() {
    m_closeButton->clicked.Connect(this, &UISettingsPage::OnCloseButtonClicked);
    m_buttonPrivacy->clicked.Connect(this, &UISettingsPage::OnButtonPrivacyClicked);
    m_buttonContactUs->clicked.Connect(this, &UISettingsPage::OnButtonContactUsClicked);
    // The container starts switched off, so the popup stays out of sight until it is shown.
    m_pageContainer->SetActive(false);
}

void UISettingsPage::OnPlayShowAnimation() {
    // The privacy button is switched on before the base class starts the show, so it is already
    // there when the popup comes into view.
    m_buttonPrivacy->GetNode().SetActive(true);
    UISlidingPopup::OnPlayShowAnimation();
}

void UISettingsPage::OnCloseButtonClicked() {
    PlayClickSound();
    Core::UI::UISystem::HidePage<UISettingsPage>();
}

void UISettingsPage::OnButtonPrivacyClicked() {
    PlayClickSound();
    PublisherWrapper::ShowPrivacyForm();
}

void UISettingsPage::OnButtonContactUsClicked() {
    PublisherWrapper::ContactUs();
}

} // namespace Tervallo::Game::UI
