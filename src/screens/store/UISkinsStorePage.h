// The store, where coins buy skins for the car and the egg: a tab for each category over a scrolling grid, and a
// button that trades a video for coins. An owned skin is selected by a tap; a locked one opens the detail page, whose
// buy button comes back here to pay.
//
// Settings: childGameObjects (switched on at every show), tabConfigurations, imagesAffectedByTabColor,
// coinsDisplayPanel, watchAdsButton, coinsForAdsText, closeButton, animatedFrame, scrollView, gridLayoutGroup,
// storeItemPrefab.
#pragma once

#include "core/pool/ObjectPool.h"
#include "game/GameEvents.h"
#include "screens/common/UIContainerPage.h"
#include "screens/store/SkinCategory.h"
#include "screens/store/UISkinsStoreItem.h"

#include <optional>

namespace Tervallo::inline Engine {
class GridLayout;
class ScrollView;
} // namespace Tervallo::inline Engine
namespace Tervallo::Game::Skins {
class AbstractSkinsDatabase;
}
namespace Tervallo::Game::UI {
class UICoinsDisplayPanel;
}

namespace Tervallo::Game::SkinsStore {

class UISkinsStoreTab;

class UISkinsStorePage final : public UI::UIContainerPage {
public:
    struct TabConfiguration {
        void Declare(Settings& in_settings);

        SkinCategory Category = SkinCategory::None;
        Handle<UISkinsStoreTab> Tab;
        Color TabColor = WHITE; ///< Only a note for the author: the page does not tint the tab.
        Color PanelBackgroundColor = WHITE;
    };

    void Declare(Settings& in_settings) override;

    [[nodiscard]] Core::UI::EnumUIPageName UIPageName() const override { return Core::UI::EnumUIPageName::SkinsStore; }

    void OnTabSelected(SkinCategory in_category);
    void FillStoreContent();
    void FocusOnSelectedItem(bool in_withAnimation);
    /// Null when none of the shown items is selected.
    [[nodiscard]] UISkinsStoreItem* GetSelectedStoreItem() const;
    void RedrawActiveStoreItems();
    void UpdateImagesAffectedByTabColor(Color in_color);

    static void OnStoreItemClicked(const Skins::CarSkinData& in_carSkinData);
    static void OnStoreItemClicked(const Skins::ParcelSkinData& in_parcelSkinData);

    /// These pay, unlock and select, and tell whether the skin is owned afterwards.
    static bool TryBuySkinData(const Skins::AbstractSkinData* in_skinData);
    static bool BuyItemCar(const Skins::CarSkinData& in_carSkinData);
    static bool BuyItemParcel(const Skins::ParcelSkinData& in_parcelSkinData);

    void OnClickButtonWatchAds();
    void OnAdsRewardedVideoFinished(bool in_success);
    void OnAdsRewardedVideoEnd();

    void OnCloseButtonClicked();
    void ActivateChildGameObjects();
    void DeactivateChildGameObjects() {}
    void OnCloseStoreItemSkinDetailPage() {}

    void ShowPreview3D();
    void HidePreview3D();
    static void UpdatePreview3D();
    static void PlayAnimationCarNotEnoughMoney();

private:
    using SendUnlockEvent = void (*)(int in_skinHash, int in_remainingCoins);

    void OnInit() override;
    void OnPlayShowAnimation() override;
    void OnPlayHideAnimation() override;
    void OnDestroy() override;

    template <class SkinData>
    void AddItems(const std::vector<SkinData>& in_skins);
    void ReturnItems();
    void FitGridToItems();

    void SelectOrInspect(Skins::AbstractSkinsDatabase& in_database, const Skins::AbstractSkinData& in_skinData);
    bool Buy(Skins::AbstractSkinsDatabase& in_database, const Skins::AbstractSkinData& in_skinData,
             SendUnlockEvent in_sendUnlockEvent);
    void PresentSelection(Audio::EnumAudioEvent in_sound);

    static inline Handle<UISkinsStorePage> s_instance;

    std::vector<Handle<Node>> m_childGameObjects;
    SkinCategory m_selectedTabCategory = SkinCategory::None;
    std::vector<TabConfiguration> m_tabConfigurations;
    std::vector<Handle<Image>> m_imagesAffectedByTabColor;
    Handle<UI::UICoinsDisplayPanel> m_coinsDisplayPanel;
    Handle<Button> m_watchAdsButton;
    Handle<Label> m_coinsForAdsText;
    Handle<Button> m_closeButton;
    Handle<RectTransform> m_animatedFrame;
    Handle<ScrollView> m_scrollView;
    float m_startedStorePanelRectPositionY = 0;
    Handle<GridLayout> m_gridLayoutGroup;
    Template<UISkinsStoreItem> m_storeItemPrefab;
    std::optional<Core::ObjectPool<UISkinsStoreItem>> m_storeItemsPool;
    std::vector<Handle<UISkinsStoreItem>> m_activeStoreItemsList;
};

} // namespace Tervallo::Game::SkinsStore
