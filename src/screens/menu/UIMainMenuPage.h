// The page that the game opens with and returns to: a touch starts a race, and buttons lead to everything else.
// The safe-area container vanishes at that touch; the title and the side buttons lie outside it, to be seen leaving.
//
// Settings: uiMainMenuTitle, titleRectTransform, topPanelRectTransform, wordCollectorBannerRecTransform,
// touchToPlayDetector, settingsButton, skinsStoreSideButton, leaderboardsSideButton.
#pragma once

#include "screens/common/UIContainerPage.h"
#include "screens/menu/UISideButton.h"

namespace Tervallo::Core::UI {
class UITouchDetector;
}

namespace Tervallo::Game::UI {

class UIMainMenuTitle;

class UIMainMenuPage final : public UIContainerPage {
public:
    void Declare(Settings& in_settings) override;

    [[nodiscard]] Core::UI::EnumUIPageName UIPageName() const override { return Core::UI::EnumUIPageName::MainMenu; }

    void UpdateGameColors();
    void OnTouchToPlayDetected();
    void OnClickButtonSettings();
    void OnClickButtonSkinsStore();
    void OnClickButtonLeaderboards();
    void ShowButtonSkinsStore(bool in_immediately) { m_skinsStoreSideButton.Show(in_immediately); }
    void ShowButtonLeaderboard(bool in_immediately) { m_leaderboardsSideButton.Show(in_immediately); }
    /// The developer page opens itself, from a button that players never see.
    void ShowDeveloperPage() {}

private:
    void OnInit() override;
    void OnPlayShowAnimation() override;
    void OnPlayHideAnimation() override;

    void SetControlsActive(bool in_isActive);
    void SlideSideButtonsIn();
    void HideSideButtons(bool in_immediately);

    Handle<UIMainMenuTitle> m_uiMainMenuTitle;
    Handle<RectTransform> m_titleRectTransform;
    float m_titleRectTransformPositionY = 0;
    Handle<RectTransform> m_topPanelRectTransform;
    float m_topPanelRectTransformPositionY = 0;
    Handle<RectTransform> m_wordCollectorBannerRecTransform;
    float m_wordCollectorBannerRecTransformPositionY = 0;
    Handle<Core::UI::UITouchDetector> m_touchToPlayDetector;
    Handle<Button> m_settingsButton;
    UISideButton m_skinsStoreSideButton;
    UISideButton m_leaderboardsSideButton;
    Core::Tween::TweenHandle m_showSideButtonsTween;
};

} // namespace Tervallo::Game::UI
