/*
 * Shows the coin reward, plays the coin effect on a click, and pays only when that effect ends.
 * Paying, saving, the sound, the caller's callback and hiding the page then follow in that order.
 */
#include "screens/rewardedcoins/UIAdsRewardedCoinsPage.h"

#include "core/save/CoreSave.h"
#include "core/ui/UISystem.h"
#include "engine/content/Settings.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "game/GameSystem.h"
#include "screens/common/PageRequests.h"
#include "screens/common/PanelMotion.h"
#include "screens/widgets/UIFXCoinsCollector.h"

#include <utility>

namespace Tervallo::Game::UI {

void UIAdsRewardedCoinsPage::Declare(Settings& in_settings) {
    UIContainerPage::Declare(in_settings);
    in_settings.Required("animatedShowHidePanelRectTransform", m_animatedShowHidePanelRectTransform);
    in_settings.Required("coinsAmountText", m_coinsAmountText);
    in_settings.Required("buttonCollectCoins", m_buttonCollectCoins);
}

void UIAdsRewardedCoinsPage::OnInit() {
    s_instance = this;
    m_buttonCollectCoins->clicked.Connect(this, &UIAdsRewardedCoinsPage::OnButtonCollectCoinsClicked);
    m_pageContainer->SetActive(false);
}

void UIAdsRewardedCoinsPage::OnPlayShowAnimation() {
    m_pageContainer->SetActive(true);
    m_coinsAmountText->SetText(std::to_string(GameSystem::CoinsAmountForRewardedVideoAds()));
    // The page counts as opened only when the panel has finished sliding in.
    SlidePopupIn(*m_animatedShowHidePanelRectTransform, {this, &UIAdsRewardedCoinsPage::ReportOpened});
}

void UIAdsRewardedCoinsPage::OnButtonCollectCoinsClicked() {
    UIFXCoinsCollector::PlayReward(GetNode().Position(), {this, &UIAdsRewardedCoinsPage::OnFXCoinsEnd});
}

void UIAdsRewardedCoinsPage::OnFXCoinsEnd() {
    // The amount is asked for again here, not taken from the label, so both calls have to give the
    // same number for the player to get what was shown.
    CreditCoins(GameSystem::CoinsAmountForRewardedVideoAds());
    // Written at once, as a claimed word's coins are: the player has watched a whole video for them, and the balance
    // already shows them.
    Core::CoreSave::SaveProgress();
    PlaySound(Audio::EnumAudioEvent::UIVideoReward);
    // The member is emptied before the call, so a callback is not run again by a later reward, and
    // one that it sets itself while running is kept.
    std::exchange(m_callbackOnClose, {})();
    Core::UI::UISystem::HidePage<UIAdsRewardedCoinsPage>();
}

} // namespace Tervallo::Game::UI
