// The popup over the store for a skin that is still locked: its preview, its price, and a buy button when the balance
// covers that. After a purchase it congratulates the player, and stays until it is closed.
//
// Settings: closeButton, notEnoughCurrencyToBuyContainer, buyWithCoinsContainer, buyWithCoinsButton, priceTexts,
// unlockedMessageContainer, unlockedMessageText, unlockedCongratMessages.
#pragma once

#include "screens/common/UISlidingPopup.h"

namespace Tervallo::inline Engine {
class Button;
class Label;
} // namespace Tervallo::inline Engine
namespace Tervallo::Game::Skins {
class AbstractSkinData;
}

namespace Tervallo::Game::SkinsStore {

class UISkinsStoreItemSkinDetailPage final : public UI::UISlidingPopup {
public:
    void Declare(Settings& in_settings) override;

    [[nodiscard]] static Handle<UISkinsStoreItemSkinDetailPage> Instance() { return s_instance; }
    [[nodiscard]] Core::UI::EnumUIPageName UIPageName() const override {
        return Core::UI::EnumUIPageName::SkinsStoreItemSkinDetail;
    }

    /// Decides once whether the skin is offered; a later change of the balance does not alter that.
    void PrepareToShowStoreItemSkinData(const Skins::AbstractSkinData& in_skinData);
    [[nodiscard]] static bool HasEnoughCurrency(const Skins::AbstractSkinData& in_skinData);

    void OnBuyButtonClicked();
    void OnCloseButtonClicked();

private:
    void OnInit() override;

    static inline Handle<UISkinsStoreItemSkinDetailPage> s_instance;

    Handle<Button> m_closeButton;
    Handle<Node> m_notEnoughCurrencyToBuyContainer;
    Handle<Node> m_buyWithCoinsContainer;
    Handle<Button> m_buyWithCoinsButton;
    std::vector<Handle<Label>> m_priceTexts;
    Handle<Node> m_unlockedMessageContainer;
    Handle<Label> m_unlockedMessageText;
    std::vector<std::string> m_unlockedCongratMessages{"UNLOCKED !"};
    const Skins::AbstractSkinData* m_currentAbstractSkinData = nullptr;
};

} // namespace Tervallo::Game::SkinsStore
