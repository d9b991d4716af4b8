// The popup over the main menu with the sound switch and the ways to the privacy form and to support.
//
// Settings: closeButton, buttonPrivacy, buttonContactUs.
#pragma once

#include "screens/common/UISlidingPopup.h"

namespace Tervallo::inline Engine {
class Button;
}

namespace Tervallo::Game::UI {

class UISettingsPage final : public UISlidingPopup {
public:
    void Declare(Settings& in_settings) override;

    [[nodiscard]] Core::UI::EnumUIPageName UIPageName() const override { return Core::UI::EnumUIPageName::Settings; }

    void OnCloseButtonClicked();
    void OnButtonPrivacyClicked();
    void OnButtonContactUsClicked();

private:
    void OnInit() override;
    void OnPlayShowAnimation() override;

    Handle<Button> m_closeButton;
    Handle<Button> m_buttonPrivacy;
    Handle<Button> m_buttonContactUs;
};

} // namespace Tervallo::Game::UI
