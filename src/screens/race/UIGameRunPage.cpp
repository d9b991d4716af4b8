/*
 * Runs the race screen: once a frame it turns the pointer into a pressed or released pedal and
 * hands that to the active game mode. Between showing and hiding, two game events drive the rest,
 * one rewriting the score and the other sending the bonus word banner across the screen. OnCreate
 * must run before the first show, because it records the resting places that the scores panel and
 * the banner later move to.
 */
#include "screens/race/UIGameRunPage.h"

#include "core/tween/TweenCases.h"
#include "engine/content/Settings.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "game/GameSystem.h"
#include "screens/common/PageRequests.h"
#include "screens/common/PanelMotion.h"
#include "screens/common/WordMarkup.h"
#include "screens/race/UIGasPedal.h"

#include <fmt/core.h>

namespace Tervallo::Game::UI {
namespace {

using Core::Tween::DOAnchoredPosition;
using Core::Tween::TweenCase;
using Easing = Core::Tween::Ease::Type;

constexpr float SCORES_ENTRANCE_DURATION = 0.8F;
constexpr float BANNER_MOVE_DURATION = 0.8F;
// A banner takes 0.8 seconds to come in, rests for 1 and takes 0.8 to leave, so it is hidden about
// 2.6 seconds after the letter was collected.
constexpr float BANNER_HOLD_DURATION = 1;

} // namespace

void UIGameRunPage::Declare(Settings& in_settings) {
    UIContainerPage::Declare(in_settings);
    in_settings.Required("currentScoreText", m_currentScoreText);
    in_settings.Required("bestScoreText", m_bestScoreText);
    in_settings.Required("scoresRectTranform", m_scoresRectTranform);
    in_settings.Required("bannerWordRectTranform", m_bannerWordRectTranform);
    in_settings.Required("bannerWordText", m_bannerWordText);
    in_settings.Optional("gasPedalHitArea", m_gasPedalHitArea);
    in_settings.Required("gasPedal", m_gasPedal);
    in_settings.Required("quitGameButton", m_quitGameButton);
}

void UIGameRunPage::OnCreate() {
    SetEnabled(false);
    // The places set in the scene are read here, before any tween or offset moves these rects.
    // Read later, a place halfway through a slide could become the new resting place.
    m_bannerWordRectTranformPosition = m_bannerWordRectTranform->AnchoredPosition();
    HideBanner();
    m_scoresRectTranformPosition = m_scoresRectTranform->AnchoredPosition();
}

void UIGameRunPage::OnInit() {
    m_quitGameButton->clicked.Connect(this, &UIGameRunPage::OnClickQuitGameButton);
    m_pageContainer->SetActive(false);
}

// The page reports itself opened at once, while the scores panel is still gliding in, so nothing
// that waits for the opening is held up by the 0.8 seconds of that entrance.
void UIGameRunPage::OnPlayShowAnimation() {
    m_pageContainer->SetActive(true);
    SubscribeEvents();
    ShowScoresPanel();
    SetEnabled(true);
    ReportOpened();
}

void UIGameRunPage::OnPlayHideAnimation() {
    UnsubscribeEvents();
    SetEnabled(false);
    FinishHide();
}

void UIGameRunPage::OnFrame(float in_deltaTime) {
    // The press is read once and given to both, so the drawn pedal cannot disagree with what the
    // game mode was told in the same frame.
    const bool isPressed = IsAcceleratePressed();
    GameSystem::ActiveGameMode().UserPressedButtonAccelerate(isPressed);
    m_gasPedal->Follow(isPressed, in_deltaTime);
}

// A missing area counts as not touched. That matters because gasPedalHitArea is an optional
// setting and its handle may be empty.
bool UIGameRunPage::TouchContainedBy(const RectTransform* in_touchAreaRect) {
    const auto& input = Service<Input>();
    return input.IsPointerHeld() && in_touchAreaRect && in_touchAreaRect->ContainsScreenPoint(input.PointerPosition());
}

void UIGameRunPage::OnClickQuitGameButton() {
    GameSystem::ActiveGameMode().UserClickQuitGameButton();
}

void UIGameRunPage::SubscribeEvents() {
    m_eventSubscriptions.Subscribe({
        Core::On<&UIGameRunPage::OnUpdateCurrentScore>(this, EnumGameEvent::OnUpdateUIScore),
        Core::On<&UIGameRunPage::OnWordCharacterCollect>(this, EnumGameEvent::WordCharacterCollect),
    });
}

void UIGameRunPage::ShowScoresPanel() {
    // The score starts from 0 at each show, so the last race's figure is gone before the panel
    // comes into view.
    UpdateCurrentScore(0);
    UpdateBestScore();
    SetAnchoredY(*m_scoresRectTranform, PANEL_TOP_OFFSET_Y);
    GlideToY(*m_scoresRectTranform, m_scoresRectTranformPosition.y, SCORES_ENTRANCE_DURATION);
}

void UIGameRunPage::OnUpdateCurrentScore(Core::EventValue /*in_enumValue*/, const Core::EventData& in_data) {
    // The event has to carry exactly an int: any_cast throws std::bad_any_cast for any other type,
    // even a long or a float.
    UpdateCurrentScore(std::any_cast<int>(in_data));
}

void UIGameRunPage::UpdateCurrentScore(int in_score) {
    m_currentScoreText->SetText(std::to_string(in_score));
}

void UIGameRunPage::UpdateBestScore() {
    m_bestScoreText->SetText(fmt::format("BEST {}", GameSystem::ActiveGameMode().BestScore()));
}

void UIGameRunPage::OnWordCharacterCollect() {
    HideBanner();
    RectTransform& banner = *m_bannerWordRectTranform;
    // The banner enters from one side offset and leaves at the opposite one, passing through its
    // resting place. Only x is set, since both tweens end at the resting y.
    SetAnchoredX(banner, -PANEL_SIDE_OFFSET_X);
    m_bannerWordText->SetText(WordMarkup(BonusWordProgress()));
    banner.GetNode().SetActive(true);
    TweenCase& wayIn =
        DOAnchoredPosition(banner, m_bannerWordRectTranformPosition, BANNER_MOVE_DURATION).SetEasing(Easing::SineInOut);

    // The way out is made now, so that nothing has to be allocated later in the race, and waits for the way in. Made
    // after it, it is stepped in the same pass as the way in ends, as if it had been made then; and it starts from the
    // place at which the way in ends.
    const Vec3 exit{PANEL_SIDE_OFFSET_X, m_bannerWordRectTranformPosition.y, 0};
    const Vec2 entrance = banner.AnchoredPosition();
    // The banner stands at its resting place only while the second tween is made, and is put back
    // at the entrance before anything is drawn.
    banner.SetAnchoredPosition(m_bannerWordRectTranformPosition);
    const Core::Tween::TweenHandle wayOut = DOAnchoredPosition(banner, exit, BANNER_MOVE_DURATION, BANNER_HOLD_DURATION)
                                                .SetEasing(Easing::SineInOut)
                                                .OnComplete({this, &UIGameRunPage::HideBanner})
                                                .Pause();
    banner.SetAnchoredPosition(entrance);
    // The handle is captured by value, because the local one is gone by the time the way in ends.
    wayIn.OnComplete([wayOut] { wayOut->Resume(); });
}

void UIGameRunPage::HideBanner() {
    m_bannerWordRectTranform->GetNode().SetActive(false);
}

} // namespace Tervallo::Game::UI
