/*
 * Draws one store cell from a skin record and passes clicks on to the store page. Both Init
 * overloads end in Assign, which stores the record and redraws; from there the car and the egg
 * share one drawing path through their common base class. The cell keeps pointers to the records,
 * so a later Redraw picks up a changed lock or selection without a new Init.
 */
#include "screens/store/UISkinsStoreItem.h"

#include "engine/content/Settings.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "game/GameSystem.h"
#include "game/skins/CarSkinData.h"
#include "game/skins/ParcelSkinData.h"
#include "screens/common/PageRequests.h"
#include "screens/store/UISkinsStorePage.h"

namespace Tervallo::Game::SkinsStore {
namespace {

// All three properties are written even for a disabled layer, so a reused cell keeps no picture or
// tint from its last skin.
void DrawLayer(Image& in_image, bool in_isEnabled, const Sprite* in_picture, Color in_tint) {
    in_image.SetEnabled(in_isEnabled);
    in_image.SetSprite(in_picture);
    in_image.SetColor(in_tint);
}

} // namespace

void UISkinsStoreItem::Declare(Settings& in_settings) {
    in_settings.Required("productButton", m_productButton);
    in_settings.Optional("productPreviewImage", m_productPreviewImage);
    in_settings.Required("productImage1", m_productImage1);
    in_settings.Required("productImage2", m_productImage2);
    in_settings.Required("productImage3", m_productImage3);
    in_settings.Required("costBannerGameObject", m_costBannerGameObject);
    in_settings.Required("costText", m_costText);
    in_settings.Optional("availableCostColor", m_availableCostColor);
    in_settings.Required("selectionOutlineImage", m_selectionOutlineImage);
    in_settings.Optional("simpleBounceTween", m_simpleBounceTween);
    in_settings.Offer("OnButtonClicked", {this, &UISkinsStoreItem::OnButtonClicked});
}

void UISkinsStoreItem::Init(int in_index, const Skins::CarSkinData& in_carSkinData) {
    Assign(in_index, &in_carSkinData, nullptr);
}

void UISkinsStoreItem::Init(int in_index, const Skins::ParcelSkinData& in_parcelSkinData) {
    Assign(in_index, nullptr, &in_parcelSkinData);
}

// Exactly one of the two pointers is set and the other is cleared. Redraw and OnButtonClicked test
// the car first, so a car pointer left over in a reused cell would win over the new egg.
void UISkinsStoreItem::Assign(int in_index, const Skins::CarSkinData* in_carSkinData,
                              const Skins::ParcelSkinData* in_parcelSkinData) {
    m_simpleBounceTween.Init(GetNode());
    m_index = in_index;
    m_carSkinData = in_carSkinData;
    m_parcelSkinData = in_parcelSkinData;
    Redraw();
}

bool UISkinsStoreItem::HasEnoughCurrency() const {
    // Having exactly the price is enough: 500 coins buy a skin that costs 500. The cost is the one
    // stored by the last Draw, and is 0 before any skin is drawn.
    return GameSystem::ActiveGameMode().GetCurrencyCoinsAmount() >= m_cost;
}

void UISkinsStoreItem::Redraw() {
    // A cell that has not been given a skin yet has neither pointer, and is left as it is.
    if (m_carSkinData) {
        if (m_productPreviewImage) {
            m_productPreviewImage->GetNode().SetActive(false);
        }
        Draw(*m_carSkinData, GameSystem::SelectedCarSkin());
    } else if (m_parcelSkinData) {
        Draw(*m_parcelSkinData, GameSystem::SelectedParcelSkin());
    }
}

void UISkinsStoreItem::Draw(const Skins::AbstractSkinData& in_skinData,
                            const Skins::AbstractSkinData& in_selectedSkinData) {
    // The cost has to be stored first, because SetUnlockedState writes it into the price label.
    m_cost = in_skinData.StoreItemCost();
    DrawLayer(*m_productImage1, in_skinData.StoreItemImage1IsEnabled(), in_skinData.StoreItemImage1(),
              in_skinData.StoreItemImage1Color());
    DrawLayer(*m_productImage2, in_skinData.StoreItemImage2IsEnabled(), in_skinData.StoreItemImage2(),
              in_skinData.StoreItemImage2Color());
    DrawLayer(*m_productImage3, in_skinData.StoreItemImage3IsEnabled(), in_skinData.StoreItemImage3(),
              in_skinData.StoreItemImage3Color());
    SetUnlockedState(in_skinData.IsUnlocked());
    UpdatePriceText();
    // Skins are matched by hash and not by address, so the selected skin need not be the same
    // object as the cell's record.
    UpdateState(in_skinData.Hash() == in_selectedSkinData.Hash());
}

void UISkinsStoreItem::SetUnlockedState(bool in_isUnlocked) {
    if (!in_isUnlocked) {
        // The label is written only for a locked skin. For an unlocked one the old text may stay,
        // since its banner is hidden.
        m_costText->SetText(std::to_string(m_cost));
    }
    m_costBannerGameObject->SetActive(!in_isUnlocked);
}

void UISkinsStoreItem::UpdateState(bool in_isSelected) {
    m_isSelected = in_isSelected;
    m_selectionOutlineImage->GetNode().SetActive(in_isSelected);
    m_productButton->SetEnabled(true);
}

void UISkinsStoreItem::UpdatePriceText() {
    m_costText->SetColor(m_availableCostColor);
}

void UISkinsStoreItem::OnButtonClicked() {
    UI::PlayClickSound();
    m_simpleBounceTween.Bounce();
    if (m_carSkinData) {
        // The page gets the concrete skin type, which picks its handler for cars or for eggs. The
        // cell does not change its own selection here.
        UISkinsStorePage::OnStoreItemClicked(*m_carSkinData);
    } else if (m_parcelSkinData) {
        UISkinsStorePage::OnStoreItemClicked(*m_parcelSkinData);
    }
}

} // namespace Tervallo::Game::SkinsStore
