/*
 * Runs the store page: it fills a grid with pooled items for the chosen tab, and turns taps and
 * purchases into changes of the skin databases. The tab category decides which database feeds the
 * grid, and the active list mirrors the items taken from the pool. Item taps and the detail page
 * enter through static methods that forward to the single instance, so OnInit must have run first.
 * After a selection or a purchase, PresentSelection brings the items, the scroll position and the
 * 3D preview up to date.
 */
#include "screens/store/UISkinsStorePage.h"

#include "core/CoreExtensions.h"
#include "core/ui/ScrollViewUtils.h"
#include "core/ui/UISystem.h"
#include "engine/content/Settings.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/GridLayout.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "game/GameSystem.h"
#include "game/skins/GameCarsDatabase.h"
#include "game/skins/ParcelSkinsDatabase.h"
#include "screens/common/PageRequests.h"
#include "screens/common/PanelMotion.h"
#include "screens/menu/UIMainMenuPage.h"
#include "screens/messagebox/UIMessageBoxPopup.h"
#include "screens/rewardedcoins/UIAdsRewardedCoinsPage.h"
#include "screens/store/UISkinsStoreItemSkinDetailPage.h"
#include "screens/store/UISkinsStorePreview3D.h"
#include "screens/store/UISkinsStoreTab.h"
#include "screens/widgets/UICoinsDisplayPanel.h"
#include "services/CoreAds.h"
#include "services/PublisherWrapper.h"

namespace Tervallo::Game::SkinsStore {
namespace {

using Audio::EnumAudioEvent;
using Core::UI::UISystem;
using UI::UISkinsStorePreview3D;

constexpr int POOL_SIZE = 50;
// A float, so that the division in FitGridToItems keeps its fraction: 7 items give 2.33 rows, not
// 2.
constexpr float ITEMS_IN_A_ROW = 3;
constexpr float ENTER_DURATION = 0.4F;
constexpr float FOCUS_SPEED = 4;
constexpr Vec2 SCROLLED_TO_TOP{0, 1};

} // namespace

void UISkinsStorePage::TabConfiguration::Declare(Settings& in_settings) {
    in_settings.Required("category", Category);
    in_settings.Required("tab", Tab);
    in_settings.Optional("tabColor", TabColor);
    in_settings.Optional("panelBackgroundColor", PanelBackgroundColor);
}

void UISkinsStorePage::Declare(Settings& in_settings) {
    UIContainerPage::Declare(in_settings);
    in_settings.Optional("childGameObjects", m_childGameObjects);
    in_settings.Required("tabConfigurations", m_tabConfigurations);
    in_settings.Optional("imagesAffectedByTabColor", m_imagesAffectedByTabColor);
    in_settings.Required("coinsDisplayPanel", m_coinsDisplayPanel);
    in_settings.Required("watchAdsButton", m_watchAdsButton);
    in_settings.Required("coinsForAdsText", m_coinsForAdsText);
    in_settings.Required("closeButton", m_closeButton);
    in_settings.Required("animatedFrame", m_animatedFrame);
    in_settings.Required("scrollView", m_scrollView);
    in_settings.Required("gridLayoutGroup", m_gridLayoutGroup);
    in_settings.Required("storeItemPrefab", m_storeItemPrefab);
}

void UISkinsStorePage::OnInit() {
    // Only the first page registers itself. A second one leaves here with no connections and no
    // pool, which is why OnDestroy tests the pool before using it.
    if (s_instance) {
        return;
    }
    s_instance = this;
    m_watchAdsButton->clicked.Connect(this, &UISkinsStorePage::OnClickButtonWatchAds);
    m_closeButton->clicked.Connect(this, &UISkinsStorePage::OnCloseButtonClicked);
    m_coinsForAdsText->SetText(std::to_string(GameSystem::CoinsAmountForRewardedVideoAds()));
    // Read before any entrance has moved the frame, because this is the height at which every
    // entrance ends.
    m_startedStorePanelRectPositionY = m_animatedFrame->AnchoredPosition().y;
    m_storeItemsPool.emplace(m_storeItemPrefab, POOL_SIZE, &Scene::Current().CreateNode("STORE_ITEMS_CONTAINER"));
    for (const TabConfiguration& configuration : m_tabConfigurations) {
        configuration.Tab->OnTabSelected.Connect(this, &UISkinsStorePage::OnTabSelected);
    }
    m_pageContainer->SetActive(false);
}

void UISkinsStorePage::OnDestroy() {
    if (m_storeItemsPool) {
        m_storeItemsPool->DestroyAllInstances();
    }
}

void UISkinsStorePage::OnPlayShowAnimation() {
    m_pageContainer->SetActive(true);
    ActivateChildGameObjects();
    // The store opens on the cars whatever tab was used last. If that was already the cars tab,
    // this call returns early and fills nothing, so the grid, emptied by the last hide, depends on
    // the explicit fill that follows. On the very first show both calls fill it, which is harmless
    // because each fill first returns the earlier items.
    OnTabSelected(SkinCategory::Cars);
    FillStoreContent();
    UI::EnterWithOvershoot(*m_animatedFrame, UI::PANEL_BOTTOM_OFFSET_Y, m_startedStorePanelRectPositionY,
                           ENTER_DURATION, {this, &UISkinsStorePage::ReportOpened});
    ShowPreview3D();
}

void UISkinsStorePage::OnPlayHideAnimation() {
    HidePreview3D();
    // The category is kept while the items go back to the pool, so a hidden store has a tab but an
    // empty active list.
    ReturnItems();
    FinishHide();
}

void UISkinsStorePage::ActivateChildGameObjects() {
    for (const Handle<Node>& child : m_childGameObjects) {
        child->SetActive(true);
    }
}

void UISkinsStorePage::OnCloseButtonClicked() {
    UI::PlayClickSound();
    // The reload puts the car and the egg of the selected skins on the start line.
    GameSystem::ActiveGameMode().ReloadGameMode();
    UISystem::HidePage<UISkinsStorePage>([] { UISystem::ShowPage<UI::UIMainMenuPage>(); });
}

void UISkinsStorePage::OnTabSelected(SkinCategory in_category) {
    // Played before the test below, so tapping the current tab still makes a sound but neither
    // refills the grid nor moves the scroll position.
    UI::PlaySound(EnumAudioEvent::UIStoreButton);
    if (in_category == m_selectedTabCategory) {
        return;
    }
    m_selectedTabCategory = in_category;
    // Every tab is told its status, which is what switches the former one off. If no configuration
    // has this category, the images keep their colour.
    for (const TabConfiguration& configuration : m_tabConfigurations) {
        const bool isSelected = configuration.Category == in_category;
        configuration.Tab->SetSelectedStatus(isSelected);
        if (isSelected) {
            UpdateImagesAffectedByTabColor(configuration.PanelBackgroundColor);
        }
    }
    FillStoreContent();
}

void UISkinsStorePage::UpdateImagesAffectedByTabColor(Color in_color) {
    for (const Handle<Image>& image : m_imagesAffectedByTabColor) {
        image->SetColor(in_color);
    }
}

// The order matters: the old items go back before new ones are taken, the height is worked out
// from the new count, and the scroll position is set last, on a grid of the final size. A category
// other than the two handled here leaves the grid empty and scrolled to the top.
void UISkinsStorePage::FillStoreContent() {
    ReturnItems();
    if (m_selectedTabCategory == SkinCategory::Cars) {
        AddItems(GameSystem::ActiveCarsDatabase().Skins());
    } else if (m_selectedTabCategory == SkinCategory::Parcels) {
        AddItems(GameSystem::ActiveParcelSkinsDatabase().Skins());
    }
    FitGridToItems();
    FocusOnSelectedItem(false);
}

template <class SkinData>
void UISkinsStorePage::AddItems(const std::vector<SkinData>& in_skins) {
    for (const SkinData& skin : in_skins) {
        UISkinsStoreItem& item = m_storeItemsPool->Get();
        item.GetNode().SetParent(&m_gridLayoutGroup->GetNode());
        Core::ResetLocal(item.GetNode());
        // The index is the size of the list before this item joins it, so the items are numbered
        // 0, 1, 2 and so on. Appending first would start them at 1.
        item.Init(static_cast<int>(m_activeStoreItemsList.size()), skin);
        m_activeStoreItemsList.emplace_back(&item);
    }
}

// The pool and the list are emptied together. Otherwise the list would still refer to items that
// the pool may hand out again.
void UISkinsStorePage::ReturnItems() {
    m_storeItemsPool->ReturnAllToPool();
    m_activeStoreItemsList.clear();
}

void UISkinsStorePage::FitGridToItems() {
    const GridLayout& grid = *m_gridLayoutGroup;
    // For example, with cells 100 high, spacing 10 and no padding, 7 items give 2.33 rows and a
    // height of about 357, while their three real rows need 320. A full last row gets spare room
    // too: 6 items give 320 where 210 would do. An empty grid keeps the height of one cell plus
    // the padding.
    const float rows = static_cast<float>(m_activeStoreItemsList.size()) / ITEMS_IN_A_ROW;
    // The spare cell covers a last row that is not full.
    const float height = grid.cellSize.y + (grid.cellSize.y + grid.spacing.y) * rows +
                         static_cast<float>(grid.paddingTop + grid.paddingBottom);
    auto& rectangle = grid.GetNode().Require<RectTransform>();
    rectangle.SetSizeDelta(Core::SetY(rectangle.SizeDelta(), height));
}

void UISkinsStorePage::FocusOnSelectedItem(bool in_withAnimation) {
    // Ends an earlier animated scroll, so that two of them never pull at the view together. As
    // FillStoreContent finishes here, changing the tab also stops a scroll towards an item of the
    // former tab.
    StopAllRoutines();
    const UISkinsStoreItem* item = GetSelectedStoreItem();
    if (!item) {
        m_scrollView->SetNormalizedPosition(SCROLLED_TO_TOP);
        return;
    }
    // Items that were just added to the grid have no final position until the layout has run, and
    // the scroll target is taken from that position.
    Engine::Canvas::ForceLayout();
    auto& rectangle = item->GetNode().Require<RectTransform>();
    if (in_withAnimation) {
        StartRoutine(ScrollViewUtils::FocusOnItemCoroutine(m_scrollView, &rectangle, FOCUS_SPEED));
    } else {
        ScrollViewUtils::FocusOnItem(*m_scrollView, rectangle);
    }
}

UISkinsStoreItem* UISkinsStorePage::GetSelectedStoreItem() const {
    const auto selected = std::ranges::find_if(m_activeStoreItemsList, &UISkinsStoreItem::IsSelected);
    return selected == m_activeStoreItemsList.end() ? nullptr : selected->Get();
}

void UISkinsStorePage::RedrawActiveStoreItems() {
    for (const Handle<UISkinsStoreItem>& item : m_activeStoreItemsList) {
        item->Redraw();
    }
}

// The two overloads pair each kind of skin with its own database; from there both follow the same
// path.
void UISkinsStorePage::OnStoreItemClicked(const Skins::CarSkinData& in_carSkinData) {
    s_instance->SelectOrInspect(GameSystem::ActiveCarsDatabase(), in_carSkinData);
}

void UISkinsStorePage::OnStoreItemClicked(const Skins::ParcelSkinData& in_parcelSkinData) {
    s_instance->SelectOrInspect(GameSystem::ActiveParcelSkinsDatabase(), in_parcelSkinData);
}

void UISkinsStorePage::SelectOrInspect(Skins::AbstractSkinsDatabase& in_database,
                                       const Skins::AbstractSkinData& in_skinData) {
    if (in_skinData.IsUnlocked()) {
        in_database.SelectSkin(in_skinData);
        PresentSelection(EnumAudioEvent::UIStoreButton);
        return;
    }
    // A detail page that is still sliding away cannot be shown again, and its preview would be left on without it.
    UISkinsStoreItemSkinDetailPage& detailPage = *UISkinsStoreItemSkinDetailPage::Instance();
    if (!detailPage.IsPageDisplayed()) {
        // Prepared before it is shown, so the popup never appears with the price or the purchase
        // message of the previous skin.
        detailPage.PrepareToShowStoreItemSkinData(in_skinData);
        UISystem::ShowPage<UISkinsStoreItemSkinDetailPage>();
        UpdatePreview3D();
    }
}

// Call this only after the database has changed: the redraw, the scroll and the preview all
// present the selection as it stands now. Both callers, SelectOrInspect and Buy, keep to that
// order.
void UISkinsStorePage::PresentSelection(EnumAudioEvent in_sound) {
    UISkinsStorePreview3D::PlayAnimationCarHappy();
    UI::PlaySound(in_sound);
    RedrawActiveStoreItems();
    FocusOnSelectedItem(true);
    UpdatePreview3D();
}

// The detail page knows its skin only by the base class, so the casts find the kind and with it
// the right database. A null pointer fails both casts and gives false, as does a skin of another
// kind.
bool UISkinsStorePage::TryBuySkinData(const Skins::AbstractSkinData* in_skinData) {
    if (const auto* car = dynamic_cast<const Skins::CarSkinData*>(in_skinData)) {
        return BuyItemCar(*car);
    }
    const auto* parcel = dynamic_cast<const Skins::ParcelSkinData*>(in_skinData);
    return parcel && BuyItemParcel(*parcel);
}

bool UISkinsStorePage::BuyItemCar(const Skins::CarSkinData& in_carSkinData) {
    return s_instance->Buy(GameSystem::ActiveCarsDatabase(), in_carSkinData, PublisherWrapper::SendEventUnlockCarSkin);
}

bool UISkinsStorePage::BuyItemParcel(const Skins::ParcelSkinData& in_parcelSkinData) {
    return s_instance->Buy(GameSystem::ActiveParcelSkinsDatabase(), in_parcelSkinData,
                           PublisherWrapper::SendEventUnlockParcelSkin);
}

bool UISkinsStorePage::Buy(Skins::AbstractSkinsDatabase& in_database, const Skins::AbstractSkinData& in_skinData,
                           SendUnlockEvent in_sendUnlockEvent) {
    // A skin that is already owned counts as success and costs nothing, so a repeated press cannot
    // charge twice.
    if (in_skinData.IsUnlocked()) {
        return true;
    }
    GameMode::AbstractGameMode& mode = GameSystem::ActiveGameMode();
    // A balance equal to the price is enough. When it is too low, nothing has been changed yet and
    // the caller gets false.
    if (mode.GetCurrencyCoinsAmount() < in_skinData.StoreItemCost()) {
        return false;
    }
    mode.SubstractCurrencyCoinsAmount(in_skinData.StoreItemCost());
    // Sent after the payment, because the event carries the remaining coins: with 700 coins and a
    // price of 500 it reports 200.
    in_sendUnlockEvent(in_skinData.Hash(), mode.GetCurrencyCoinsAmount());
    in_database.UnlockAndSelectSkin(in_skinData);
    PresentSelection(EnumAudioEvent::UIUnlockItem);
    return true;
}

void UISkinsStorePage::OnClickButtonWatchAds() {
    // The button stays off for the whole offer, so that a second video cannot be requested
    // meanwhile. It comes back at once when no video is available, after a video that did not
    // succeed, or through the callback of the reward page.
    m_watchAdsButton->SetInteractable(false);
    if (Core::CoreAds::IsRewardedVideoAvailable()) {
        Core::CoreAds::ShowRewardedVideo("SkinStorePage", {this, &UISkinsStorePage::OnAdsRewardedVideoFinished});
        return;
    }
    m_watchAdsButton->SetInteractable(true);
    UI::UIMessageBoxPopup::ShowMessage("<color=#72C0FF>NOT AVAILABLE NOW<br>TRY LATER");
}

void UISkinsStorePage::OnAdsRewardedVideoFinished(bool in_success) {
    if (!in_success) {
        OnAdsRewardedVideoEnd();
        return;
    }
    // Set before the page is shown, since this callback is what turns the button on again after a
    // successful video.
    UI::UIAdsRewardedCoinsPage::Instance()->SetCallback({this, &UISkinsStorePage::OnAdsRewardedVideoEnd});
    UISystem::ShowPage<UI::UIAdsRewardedCoinsPage>();
}

void UISkinsStorePage::OnAdsRewardedVideoEnd() {
    m_watchAdsButton->SetInteractable(true);
}

void UISkinsStorePage::ShowPreview3D() {
    UISkinsStorePreview3D::ShowPreview3D();
}

void UISkinsStorePage::HidePreview3D() {
    UISkinsStorePreview3D::HidePreview3D();
}

void UISkinsStorePage::UpdatePreview3D() {
    UISkinsStorePreview3D::UpdatePreview3D();
}

// Without a diorama on show the car clip is skipped, but the coins panel still plays its
// animation.
void UISkinsStorePage::PlayAnimationCarNotEnoughMoney() {
    UISkinsStorePreview3D::PlayAnimationCarNotEnoughMoney();
    s_instance->m_coinsDisplayPanel->PlayAnimationScale();
}

} // namespace Tervallo::Game::SkinsStore
