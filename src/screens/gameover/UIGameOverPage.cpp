/*
 * Runs the page from its opening to the return to the main menu. Opening fills in the scores, the
 * bonus and the colours and then plays the entrance clips; hiding plays the exit clips and, after
 * a fixed delay, switches the content off and asks for the menu. The restart button goes through
 * an interstitial request, whose callback reloads the mode and starts the hide. The bonus button
 * plays a coin effect first, and the coins are credited when that effect ends.
 */
#include "screens/gameover/UIGameOverPage.h"

#include "core/tween/CoreTween.h"
#include "core/ui/UISystem.h"
#include "engine/content/Settings.h"
#include "engine/render/ClipPlayer.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Shadow.h"
#include "game/GameSystem.h"
#include "game/skins/GameColorsDatabase.h"
#include "screens/common/PageRequests.h"
#include "screens/menu/UIMainMenuPage.h"
#include "screens/widgets/UIFXCoinsCollector.h"
#include "services/CoreAds.h"
#include "services/CoreGameServices.h"
#include "services/PublisherWrapper.h"

#include <algorithm>

namespace Tervallo::Game::UI {
namespace {

using Core::UI::UISystem;

// The hide lasts this long whatever the clips do: ReturnToMainMenu then switches the content off,
// so a hide clip that runs longer would be cut short. Change it together with the clips.
constexpr float HIDE_DURATION = 0.5F;

// Keeps the hue and saturation but fixes the brightness, so the shadow does not depend on how
// bright the text is: values of 0.9 and 0.6 both become 0.5.
Color ShadowOf(Color in_color) {
    constexpr float SHADOW_VALUE = 0.5F;
    const Vec3 hsv = in_color.ToHsv();
    return Color::FromHsv({hsv.x, hsv.y, SHADOW_VALUE});
}

} // namespace

void UIGameOverPage::Declare(Settings& in_settings) {
    UIContainerPage::Declare(in_settings);
    in_settings.Required("containerScoresAnimation", m_containerScoresAnimation);
    in_settings.Required("currentScoreValue", m_currentScoreValue);
    in_settings.Required("bestScoreValue", m_bestScoreValue);
    in_settings.Optional("changeColorTexts", m_changeColorTexts);
    in_settings.Required("buttonCollectBonusContainer", m_buttonCollectBonusContainer);
    in_settings.Required("collectBonusActiveContainer", m_collectBonusActiveContainer);
    in_settings.Required("collectBonusButton", m_collectBonusButton);
    in_settings.Optional("wordCollectCoinsAmountTexts", m_wordCollectCoinsAmountTexts);
    in_settings.Required("bottomContainerAnimation", m_bottomContainerAnimation);
    in_settings.Optional("changeColorButtons", m_changeColorButtons);
    in_settings.Offer("OnUserClickRestartButton", {this, &UIGameOverPage::OnUserClickRestartButton});
}

void UIGameOverPage::OnInit() {
    m_collectBonusButton->clicked.Connect(this, &UIGameOverPage::OnButtonCollectBonusClicked);
    // The content stays off from here until the first show switches it on.
    SetContentActive(false);
}

void UIGameOverPage::OnPlayShowAnimation() {
    SetContentActive(true);
    // The scores, bonus and colours are set before the entrance clips start, so that the page does
    // not come in with the values of an earlier race.
    ShowScores();
    ShowBonus();
    ApplyColorScheme();
    m_containerScoresAnimation->Play("UIGameOverScoresContainerShow");
    m_bottomContainerAnimation->Play("UIGameOverBottomContainerShow");
}

void UIGameOverPage::OnPlayHideAnimation() {
    // The bonus container goes at once instead of waiting for the exit clips to end.
    m_buttonCollectBonusContainer->SetActive(false);
    m_containerScoresAnimation->Play("UIGameOverScoresContainerHide");
    m_bottomContainerAnimation->Play("UIGameOverBottomContainerHide");
    Core::Tween::CoreTween::DelayedCall(HIDE_DURATION, {this, &UIGameOverPage::ReturnToMainMenu});
}

void UIGameOverPage::OnButtonCollectBonusClicked() {
    UIFXCoinsCollector::PlayReward(GetNode().Position(), {this, &UIGameOverPage::OnFXCoinsEnd});
}

void UIGameOverPage::OnUserClickRestartButton() {
    PlayClickSound();
    Core::CoreAds::ShowInterstitial("ShowInterstitialOnGameOverRestartButton",
                                    {this, &UIGameOverPage::InterstitialCallback});
}

// Every report restarts, however late: a race that has begun ignores the reload, and a page that has gone ignores the
// hide. But a report that comes only during a later game-over page reloads the mode, and hides that page too.
void UIGameOverPage::InterstitialCallback(bool /*in_wasShown*/) {
    // The reload is requested before the hide, so by the time the menu opens, HIDE_DURATION later,
    // the mode has already been told to start afresh.
    GameSystem::ActiveGameMode().ReloadGameMode();
    UISystem::HidePage<UIGameOverPage>();
}

void UIGameOverPage::SetContentActive(bool in_isActive) {
    m_pageContainer->SetActive(in_isActive);
    SafeAreaContainer()->GetNode().SetActive(in_isActive);
}

void UIGameOverPage::ShowScores() {
    const auto& mode = GameSystem::ActiveGameMode();
    const int score = mode.CurrentScore();
    const int bestScore = mode.BestScore();
    m_currentScoreValue->SetText(std::to_string(score));
    m_bestScoreValue->SetText(std::to_string(bestScore));
    // Sends the larger of the two, so a weaker race does not report less than the best: a score of
    // 120 against a best of 90 sends 120, and 60 against 90 sends 90.
    Core::CoreGameServices::ReportScore(std::max(score, bestScore), mode.GameServicesLeaderboardName());
}

void UIGameOverPage::ShowBonus() {
    const WordCollectorInfo word = BonusWordProgress();
    // The last hide switched this container off, so each show has to switch it on again. The inner
    // container then depends on whether letters are still missing, while the reward amounts are
    // filled in either way.
    m_buttonCollectBonusContainer->SetActive(true);
    m_collectBonusActiveContainer->SetActive(word.RemainingCharacters.empty());
    for (const auto& text : m_wordCollectCoinsAmountTexts) {
        text->SetText(std::to_string(word.RewardedCoins));
    }
}

void UIGameOverPage::ApplyColorScheme() {
    const Skins::GameColorsData& colors = GameSystem::ActiveGameColorsDatabase().ActiveGameColorsData();
    for (const auto& text : m_changeColorTexts) {
        text->SetColor(colors.UIGameOverScoreColor);
        // The shadow is optional: a text without one is only recoloured.
        if (auto* shadow = text->GetNode().Get<Shadow>()) {
            shadow->color = ShadowOf(colors.UIGameOverScoreColor);
        }
    }
    for (const auto& image : m_changeColorButtons) {
        image->SetColor(colors.UIGameOverButtonColor);
    }
}

void UIGameOverPage::OnFXCoinsEnd() {
    m_collectBonusActiveContainer->SetActive(false);
    // Taken as a local copy before ValidateWordClaiming spends the word, because the reward and
    // the event below both need the word as it was when finished.
    const WordCollectorInfo word = BonusWordProgress();
    auto& mode = GameSystem::ActiveGameMode();
    // The coins first: spending the word writes the save, and that write must carry them.
    CreditCoins(word.RewardedCoins);
    // The event follows the credit, so the balance it reports includes the reward: 200 coins and a
    // reward of 50 are reported as 250.
    PublisherWrapper::SendEventCollectWordBonus(word.Word, mode.GetCurrencyCoinsAmount());
    mode.ValidateWordClaiming();
}

void UIGameOverPage::ReturnToMainMenu() {
    // Ends the hide that OnPlayHideAnimation began; nowhere else does this page report itself
    // closed. The report goes out before the menu is requested.
    SetContentActive(false);
    UISystem::OnPageClosed(*this);
    UISystem::ShowPage<UIMainMenuPage>();
}

} // namespace Tervallo::Game::UI
