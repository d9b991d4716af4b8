/*
 * Fills the popup for one locked skin, hands a purchase to UISkinsStorePage and shows the result.
 * PrepareToShowStoreItemSkinData has to run before the page is shown, since it stores the skin
 * that the buy button later acts on. No coins change hands here: the page checks the balance only
 * to choose a container, and the store checks it again when it takes payment. Closing forgets the
 * skin and clears the separate preview scene.
 */
#include "screens/store/UISkinsStoreItemSkinDetailPage.h"

#include "core/ui/UISystem.h"
#include "engine/content/Settings.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "game/GameSystem.h"
#include "game/skins/AbstractSkinData.h"
#include "screens/common/PageRequests.h"
#include "screens/store/UISkinsStoreItemDetailPreview3D.h"
#include "screens/store/UISkinsStorePage.h"

namespace Tervallo::Game::SkinsStore {

void UISkinsStoreItemSkinDetailPage::Declare(Settings& in_settings) {
    UISlidingPopup::Declare(in_settings);
    in_settings.Required("closeButton", m_closeButton);
    in_settings.Required("notEnoughCurrencyToBuyContainer", m_notEnoughCurrencyToBuyContainer);
    in_settings.Required("buyWithCoinsContainer", m_buyWithCoinsContainer);
    in_settings.Required("buyWithCoinsButton", m_buyWithCoinsButton);
    in_settings.Required("priceTexts", m_priceTexts);
    in_settings.Required("unlockedMessageContainer", m_unlockedMessageContainer);
    in_settings.Required("unlockedMessageText", m_unlockedMessageText);
    in_settings.Optional("unlockedCongratMessages", m_unlockedCongratMessages);
}

void UISkinsStoreItemSkinDetailPage::OnInit() {
    s_instance = this;
    m_closeButton->clicked.Connect(this, &UISkinsStoreItemSkinDetailPage::OnCloseButtonClicked);
    m_buyWithCoinsButton->clicked.Connect(this, &UISkinsStoreItemSkinDetailPage::OnBuyButtonClicked);
    m_pageContainer->SetActive(false);
}

// Keeps the address of the skin, not a copy, so the skin must stay alive until the page is closed.
void UISkinsStoreItemSkinDetailPage::PrepareToShowStoreItemSkinData(const Skins::AbstractSkinData& in_skinData) {
    m_currentAbstractSkinData = &in_skinData;
    UISkinsStoreItemDetailPreview3D::Instance()->ShowPreview3D(&in_skinData);
    for (const Handle<Label>& priceText : m_priceTexts) {
        priceText->SetText(std::to_string(in_skinData.StoreItemCost()));
    }
    // Exactly one of the two containers is shown. With a price of 500, a balance of 500 offers the
    // button and 499 shows the other container.
    const bool canBuy = HasEnoughCurrency(in_skinData);
    m_buyWithCoinsContainer->SetActive(canBuy);
    m_notEnoughCurrencyToBuyContainer->SetActive(!canBuy);
    m_unlockedMessageContainer->SetActive(false);
}

bool UISkinsStoreItemSkinDetailPage::HasEnoughCurrency(const Skins::AbstractSkinData& in_skinData) {
    return GameSystem::ActiveGameMode().GetCurrencyCoinsAmount() >= in_skinData.StoreItemCost();
}

void UISkinsStoreItemSkinDetailPage::OnBuyButtonClicked() {
    if (!UISkinsStorePage::TryBuySkinData(m_currentAbstractSkinData)) {
        return;
    }
    m_buyWithCoinsContainer->SetActive(false);
    // With an empty list there is nothing to index, so the label keeps the text it already has.
    if (!m_unlockedCongratMessages.empty()) {
        const int index = GameRandom().Range(0, static_cast<int>(m_unlockedCongratMessages.size()));
        m_unlockedMessageText->SetText(m_unlockedCongratMessages[static_cast<std::size_t>(index)]);
    }
    m_unlockedMessageContainer->SetActive(true);
    UISkinsStoreItemDetailPreview3D::Instance()->StartUnlockFX();
}

void UISkinsStoreItemSkinDetailPage::OnCloseButtonClicked() {
    // With the pointer null, a late press of the buy button fails in TryBuySkinData and changes
    // nothing.
    m_currentAbstractSkinData = nullptr;
    UISkinsStoreItemDetailPreview3D::Instance()->HidePreview3D();
    UI::PlayClickSound();
    Core::UI::UISystem::HidePage<UISkinsStoreItemSkinDetailPage>();
}

} // namespace Tervallo::Game::SkinsStore
