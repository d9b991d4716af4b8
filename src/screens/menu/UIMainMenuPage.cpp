/*
 * Brings the main menu in and out and routes its touches. Opening moves the panels to the heights
 * recorded at initialisation and sends the side buttons in after a delay; hiding cuts the controls
 * at once and lets the title's departure finish the hide. A touch on the detector starts the race,
 * while the buttons lead to the settings, the skins store or the leaderboards.
 */
#include "screens/menu/UIMainMenuPage.h"

#include "core/tween/CoreTween.h"
#include "core/tween/TweenExtensions.h"
#include "core/ui/UISystem.h"
#include "core/ui/UITouchDetector.h"
#include "engine/content/Settings.h"
#include "engine/widgets/Button.h"
#include "game/GameSystem.h"
#include "game/skins/GameColorsDatabase.h"
#include "screens/common/PageRequests.h"
#include "screens/common/PanelMotion.h"
#include "screens/menu/UIMainMenuTitle.h"
#include "screens/messagebox/UIMessageBoxPopup.h"
#include "screens/settings/UISettingsPage.h"
#include "screens/store/UISkinsStorePage.h"
#include "services/CoreAds.h"
#include "services/CoreGameServices.h"

namespace Tervallo::Game::UI {
namespace {

using Core::UI::UISystem;

constexpr float SIDE_BUTTON_RIGHT_OFFSET_X = 300;
// Lies between the title's 0.4 and the panels' 0.8, so the side buttons set off after the title's
// move time but before that of the panels is over.
constexpr float SIDE_BUTTONS_DELAY = 0.5F;
constexpr float TITLE_MOVE_DURATION = 0.4F;
constexpr float PANEL_ENTRANCE_DURATION = 0.8F;

} // namespace

void UIMainMenuPage::Declare(Settings& in_settings) {
    UIContainerPage::Declare(in_settings);
    in_settings.Required("uiMainMenuTitle", m_uiMainMenuTitle);
    in_settings.Required("titleRectTransform", m_titleRectTransform);
    in_settings.Required("topPanelRectTransform", m_topPanelRectTransform);
    in_settings.Required("wordCollectorBannerRecTransform", m_wordCollectorBannerRecTransform);
    in_settings.Required("touchToPlayDetector", m_touchToPlayDetector);
    in_settings.Required("settingsButton", m_settingsButton);
    in_settings.Required("skinsStoreSideButton", m_skinsStoreSideButton);
    in_settings.Required("leaderboardsSideButton", m_leaderboardsSideButton);
}

void UIMainMenuPage::OnInit() {
    // The resting heights must be read before any animation moves the panels. Each show aims for
    // these values, so reading them later could record a place off the screen as the goal.
    m_titleRectTransformPositionY = m_titleRectTransform->AnchoredPosition().y;
    m_topPanelRectTransformPositionY = m_topPanelRectTransform->AnchoredPosition().y;
    m_wordCollectorBannerRecTransformPositionY = m_wordCollectorBannerRecTransform->AnchoredPosition().y;

    m_touchToPlayDetector->OnTouchDownDetected = {this, &UIMainMenuPage::OnTouchToPlayDetected};
    m_settingsButton->clicked.Connect(this, &UIMainMenuPage::OnClickButtonSettings);
    m_skinsStoreSideButton.Init(SIDE_BUTTON_RIGHT_OFFSET_X);
    m_skinsStoreSideButton.Button().clicked.Connect(this, &UIMainMenuPage::OnClickButtonSkinsStore);
    m_leaderboardsSideButton.Init(SIDE_BUTTON_RIGHT_OFFSET_X);
    m_leaderboardsSideButton.Button().clicked.Connect(this, &UIMainMenuPage::OnClickButtonLeaderboards);
    // Repaints the title when the scheme changes while the menu is already open; otherwise the new
    // colours would wait for the next show.
    GameSystem::OnGameColorsChanged.Connect(this, &UIMainMenuPage::UpdateGameColors);

    m_pageContainer->SetActive(false);
}

void UIMainMenuPage::OnPlayShowAnimation() {
    Core::CoreAds::ShowBanner();
    m_pageContainer->SetActive(true);
    SetControlsActive(true);
    UpdateGameColors();

    EnterWithOvershoot(*m_titleRectTransform, PANEL_TOP_OFFSET_Y, m_titleRectTransformPositionY, TITLE_MOVE_DURATION);
    EnterWithOvershoot(*m_topPanelRectTransform, PANEL_TOP_OFFSET_Y, m_topPanelRectTransformPositionY,
                       PANEL_ENTRANCE_DURATION);
    // EnterWithOvershoot is given its starting height, but GlideToY takes only a goal, so the
    // banner has to be put at its start below first.
    SetAnchoredY(*m_wordCollectorBannerRecTransform, PANEL_BOTTOM_OFFSET_Y);
    GlideToY(*m_wordCollectorBannerRecTransform, m_wordCollectorBannerRecTransformPositionY, PANEL_ENTRANCE_DURATION);

    // Puts the buttons behind the screen edge at once, ready to slide in. It has to come before
    // the delayed call is stored, because HideSideButtons kills whatever m_showSideButtonsTween
    // holds and would cancel the new call.
    HideSideButtons(true);
    m_showSideButtonsTween =
        Core::Tween::CoreTween::DelayedCall(SIDE_BUTTONS_DELAY, {this, &UIMainMenuPage::SlideSideButtonsIn});
    ReportOpened();
}

void UIMainMenuPage::OnPlayHideAnimation() {
    // The touch detector goes off first, so that a further touch cannot start a race while the
    // title is still leaving.
    SetControlsActive(false);
    HideSideButtons(false);
    // FinishHide is the completion callback of this move, so the title's duration sets when the
    // hide counts as finished.
    GlideToY(*m_titleRectTransform, PANEL_TOP_OFFSET_Y, TITLE_MOVE_DURATION, {this, &UIMainMenuPage::FinishHide});
}

void UIMainMenuPage::UpdateGameColors() {
    const Skins::GameColorsData& colors = GameSystem::ActiveGameColorsDatabase().ActiveGameColorsData();
    m_uiMainMenuTitle->SetColorGradient(colors.UITitleGradienColor1, colors.UITitleGradienColor2);
}

void UIMainMenuPage::OnTouchToPlayDetected() {
    GameSystem::OnMainMenuStartRace();
}

void UIMainMenuPage::OnClickButtonSettings() {
    PlayClickSound();
    // The menu is not asked to hide here, unlike for the store, which is shown from the callback
    // of the menu's hide.
    UISystem::ShowPage<UISettingsPage>();
}

void UIMainMenuPage::OnClickButtonSkinsStore() {
    PlayClickSound();
    UISystem::HidePage<UIMainMenuPage>([] { UISystem::ShowPage<SkinsStore::UISkinsStorePage>(); });
}

void UIMainMenuPage::OnClickButtonLeaderboards() {
    PlayClickSound();
    // The connection is tested before the login, so a player who is offline is told about that and
    // not asked to sign in.
    if (!GameSystem::IsInternetAvailable()) {
        UIMessageBoxPopup::ShowMessage("<color=#72C0FF>NO INTERNET<br>ACCESS<br>TRY LATER");
    } else if (Core::CoreGameServices::IsLoggedIn()) {
        Core::CoreGameServices::ShowLeaderboadsUI();
    } else {
        UIMessageBoxPopup::ShowMessage("<color=#72C0FF>PLEASE SIGN IN GOOGLE PLAY");
    }
}

void UIMainMenuPage::SetControlsActive(bool in_isActive) {
    m_touchToPlayDetector->GetNode().SetActive(in_isActive);
    SafeAreaContainer()->GetNode().SetActive(in_isActive);
}

void UIMainMenuPage::SlideSideButtonsIn() {
    ShowButtonSkinsStore(false);
    ShowButtonLeaderboard(false);
}

void UIMainMenuPage::HideSideButtons(bool in_immediately) {
    // Stops buttons from sliding in on a menu that is leaving: if a race starts 0.3 after the
    // opening, the call due at 0.5 is cancelled here.
    KillActive(m_showSideButtonsTween);
    m_skinsStoreSideButton.Hide(in_immediately);
    m_leaderboardsSideButton.Hide(in_immediately);
}

} // namespace Tervallo::Game::UI
