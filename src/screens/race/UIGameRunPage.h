// The page of a running race: the scores, the gas pedal, the quit button, and the banner that crosses the screen when
// a bonus letter is collected. It is where the car's one input comes from.
//
// Settings: currentScoreText, bestScoreText, scoresRectTranform, bannerWordRectTranform, bannerWordText,
// gasPedalHitArea, gasPedal, quitGameButton.
#pragma once

#include "core/events/RouterSubscription.h"
#include "screens/common/UIContainerPage.h"

namespace Tervallo::inline Engine {
class Button;
class Label;
}

namespace Tervallo::Game::UI {

class UIGasPedal;

class UIGameRunPage final : public UIContainerPage {
public:
    void Declare(Settings& in_settings) override;

    [[nodiscard]] Core::UI::EnumUIPageName UIPageName() const override { return Core::UI::EnumUIPageName::Race; }

    [[nodiscard]] bool IsAcceleratePressed() const { return TouchContainedBy(m_gasPedalHitArea.Get()); }
    void OnClickQuitGameButton();

private:
    /// Ahead of the game mode, which hands the pedal on to the car within the same frame.
    [[nodiscard]] int ExecutionOrder() const override { return -2; }
    void OnCreate() override;
    void OnInit() override;
    void OnPlayShowAnimation() override;
    void OnPlayHideAnimation() override;
    void OnFrame(float in_deltaTime) override;

    [[nodiscard]] static bool TouchContainedBy(const RectTransform* in_touchAreaRect);

    void SubscribeEvents();
    void UnsubscribeEvents() { m_eventSubscriptions.DisposeAll(); }

    void ShowScoresPanel();
    void OnUpdateCurrentScore(Core::EventValue in_enumValue, const Core::EventData& in_data);
    void UpdateCurrentScore(int in_score);
    void UpdateBestScore();

    void OnWordCharacterCollect();
    void HideBanner();

    Handle<Label> m_currentScoreText;
    Handle<Label> m_bestScoreText;
    Handle<RectTransform> m_scoresRectTranform;
    Vec2 m_scoresRectTranformPosition;
    Handle<RectTransform> m_bannerWordRectTranform;
    Vec2 m_bannerWordRectTranformPosition;
    Handle<Label> m_bannerWordText;
    Handle<RectTransform> m_gasPedalHitArea;
    Handle<UIGasPedal> m_gasPedal;
    Handle<Button> m_quitGameButton;
    Core::RouterSubscriptionList m_eventSubscriptions;
};

} // namespace Tervallo::Game::UI
