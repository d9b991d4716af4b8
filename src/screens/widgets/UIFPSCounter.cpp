/*
 * Averages the frame rate over short stretches of unscaled time and writes it to a label. The flag
 * in GameSystem is read only when the page opens, so a later change waits for the next opening.
 */
#include "screens/widgets/UIFPSCounter.h"

#include "engine/content/Settings.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Label.h"
#include "game/GameSystem.h"

namespace Tervallo::Game::UI {

void UIFPSCounter::Declare(Settings& in_settings) {
    in_settings.Required("text", m_text);
    in_settings.Optional("updateInterval", m_updateInterval);
    // A positive interval also keeps the division in OnFrame from dividing by zero.
    in_settings.Check(m_updateInterval > 0, "updateInterval", "must be positive");
}

void UIFPSCounter::OnPageOpen() {
    SetRunning(GameSystem::ShowFPS);
}

void UIFPSCounter::OnFrame(float /*in_deltaTime*/) {
    m_time += GameClock().UnscaledDelta();
    ++m_frames;
    if (m_time >= m_updateInterval) {
        // 13 frames in 0.21 seconds give 61.9, shown as 61 because the cast drops the fraction.
        m_text->SetText(std::to_string(static_cast<int>(static_cast<float>(m_frames) / m_time)));
        m_time = 0;
        m_frames = 0;
    }
}

void UIFPSCounter::SetRunning(bool in_isRunning) {
    GetNode().SetActive(in_isRunning);
    SetEnabled(in_isRunning);
}

} // namespace Tervallo::Game::UI
