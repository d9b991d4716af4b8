/*
 * Stands in for an advert: the caller picks the kind and hands over a callback, and the button
 * pressed decides the result that the callback gets. Both buttons end in the same closing step,
 * which runs the callback and then reports the page closed.
 */
#include "screens/fakevideo/UIAdsFakeVideoPage.h"

#include "core/ui/UISystem.h"
#include "engine/content/Settings.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"

#include <utility>

namespace Tervallo::Game::UI {

void UIAdsFakeVideoPage::Declare(Settings& in_settings) {
    UIPage::Declare(in_settings);
    in_settings.Required("messageText", m_messageText);
    in_settings.Required("buttonCloseWithSuccess", m_buttonCloseWithSuccess);
    in_settings.Required("buttonCloseWithFailure", m_buttonCloseWithFailure);
}

void UIAdsFakeVideoPage::OnInit() {
    // Instance() hands out an empty handle until this line has run.
    s_instance = this;
    m_buttonCloseWithSuccess->clicked.Connect(this, &UIAdsFakeVideoPage::OnButtonCloseWithSuccess);
    m_buttonCloseWithFailure->clicked.Connect(this, &UIAdsFakeVideoPage::OnButtonCloseWithFailure);
}

void UIAdsFakeVideoPage::SetAdsTypeAndCallback(AdsType in_adsType, Callback<bool> in_callback) {
    switch (in_adsType) {
    case AdsType::Interstitial:
        // An interstitial offers no failure, so its failure button is switched off and it can only
        // end with true.
        Describe("INTERSTITIAL ADS", false);
        break;
    case AdsType::RewardAds:
        Describe("REWARDS ADS", true);
        break;
    }
    m_callback = std::move(in_callback);
}

void UIAdsFakeVideoPage::Describe(std::string_view in_message, bool in_canFail) {
    m_messageText->SetText(in_message);
    m_buttonCloseWithSuccess->GetNode().SetActive(true);
    m_buttonCloseWithFailure->GetNode().SetActive(in_canFail);
}

void UIAdsFakeVideoPage::Close(bool in_isSuccess) {
    // The member is emptied before the callback runs, so a callback that installs another one for
    // the next advert does not have it wiped afterwards.
    std::exchange(m_callback, {})(in_isSuccess);
    Core::UI::UISystem::OnPageClosed(*this);
}

} // namespace Tervallo::Game::UI
