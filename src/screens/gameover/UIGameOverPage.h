// The page after a race: the scores, the reward of a finished bonus word, and the way back to the main menu.
//
// Settings: containerScoresAnimation, bottomContainerAnimation (each with a Show and a Hide clip), currentScoreValue,
// bestScoreValue, changeColorTexts, changeColorButtons, buttonCollectBonusContainer, collectBonusActiveContainer (shown
// for a finished word only), collectBonusButton, wordCollectCoinsAmountTexts.
// Actions: OnUserClickRestartButton.
#pragma once

#include "screens/common/UIContainerPage.h"

namespace Tervallo::inline Engine {
class Button;
class ClipPlayer;
class Image;
class Label;
}

namespace Tervallo::Game::UI {

class UIGameOverPage final : public UIContainerPage {
public:
    void Declare(Settings& in_settings) override;

    [[nodiscard]] Core::UI::EnumUIPageName UIPageName() const override { return Core::UI::EnumUIPageName::RaceEnd; }

    void OnButtonCollectBonusClicked();
    void OnUserClickRestartButton();
    /// Whether an advert was shown makes no difference.
    void InterstitialCallback(bool in_wasShown);

private:
    void OnInit() override;
    void OnPlayShowAnimation() override;
    void OnPlayHideAnimation() override;

    void SetContentActive(bool in_isActive);
    void ShowScores();
    void ShowBonus();
    void ApplyColorScheme();
    void OnFXCoinsEnd();
    void ReturnToMainMenu();

    Handle<ClipPlayer> m_containerScoresAnimation;
    Handle<Label> m_currentScoreValue;
    Handle<Label> m_bestScoreValue;
    std::vector<Handle<Label>> m_changeColorTexts;
    Handle<Node> m_buttonCollectBonusContainer;
    Handle<Node> m_collectBonusActiveContainer;
    Handle<Button> m_collectBonusButton;
    std::vector<Handle<Label>> m_wordCollectCoinsAmountTexts;
    Handle<ClipPlayer> m_bottomContainerAnimation;
    std::vector<Handle<Image>> m_changeColorButtons;
};

} // namespace Tervallo::Game::UI
