// Pays the coins of a watched video: its one button sends them flying to the balance, and then the page closes.
//
// Settings: animatedShowHidePanelRectTransform, coinsAmountText, buttonCollectCoins.
#pragma once

#include "engine/base/Callback.h"
#include "screens/common/UIContainerPage.h"

namespace Tervallo::inline Engine {
class Button;
class Label;
} // namespace Tervallo::inline Engine

namespace Tervallo::Game::UI {

class UIAdsRewardedCoinsPage final : public UIContainerPage {
public:
    void Declare(Settings& in_settings) override;

    [[nodiscard]] static Handle<UIAdsRewardedCoinsPage> Instance() { return s_instance; }
    [[nodiscard]] Core::UI::EnumUIPageName UIPageName() const override { return Core::UI::EnumUIPageName::RewardCoins; }

    /// Runs once, after the coins have been paid.
    void SetCallback(Callback<> in_callback) { m_callbackOnClose = std::move(in_callback); }

    void OnButtonCollectCoinsClicked();

private:
    void OnInit() override;
    void OnPlayShowAnimation() override;

    void OnFXCoinsEnd();

    static inline Handle<UIAdsRewardedCoinsPage> s_instance;

    Handle<RectTransform> m_animatedShowHidePanelRectTransform;
    Handle<Label> m_coinsAmountText;
    Handle<Button> m_buttonCollectCoins;
    Callback<> m_callbackOnClose;
};

} // namespace Tervallo::Game::UI
