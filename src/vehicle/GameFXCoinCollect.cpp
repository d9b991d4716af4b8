/*
 * Shows a running count over a followed node. Each Show adds one and restarts the clock, and
 * OnAfterFrame hides the label once the clock passes the limit; Hide also zeroes the count, so the
 * next Show starts again at +1.
 */
#include "vehicle/GameFXCoinCollect.h"

#include "engine/content/Settings.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Label.h"

namespace Tervallo::Game {
namespace {

constexpr float CONST_TIME_TO_HIDE = 1;

} // namespace

void GameFXCoinCollect::Declare(Settings& in_settings) {
    in_settings.Required("canvasGameObject", m_canvasGameObject);
    in_settings.Required("canvas", m_canvas);
    in_settings.Required("numberText", m_numberText);
}

// Three calls half a second apart read +1, +2, +3, because the time never gets past
// CONST_TIME_TO_HIDE between them.
void GameFXCoinCollect::Show() {
    ++m_counter;
    SetEnabled(true);
    m_canFollowTarget = true;
    m_time = 0;
    m_numberText->SetText("+" + std::to_string(m_counter));
    m_canvasGameObject->SetActive(true);
    m_canvas->SetEnabled(true);
}

void GameFXCoinCollect::Hide() {
    m_canvasGameObject->SetActive(false);
    m_canvas->SetEnabled(false);
    m_counter = 0;
    m_numberText->SetText("");
    m_time = 0;
    m_canFollowTarget = false;
    SetEnabled(false);
}

void GameFXCoinCollect::OnGameStart(Node* in_target) {
    m_followTarget = in_target;
    Hide();
}

void GameFXCoinCollect::OnGameOver() {
    m_followTarget = nullptr;
    Hide();
}

void GameFXCoinCollect::OnAfterFrame(float in_deltaTime) {
    if (!m_canFollowTarget) {
        return;
    }
    if (m_time > CONST_TIME_TO_HIDE) {
        Hide();
        return;
    }
    m_time += in_deltaTime;
    // Without a target the label still counts and times out, but stays where it was.
    if (m_followTarget) {
        GetNode().SetPosition(m_followTarget->Position());
    }
}

} // namespace Tervallo::Game
