/*
 * Show stores the callback and starts the countdown, OnFrame runs it down, and closing the card
 * leads to OnDisable, the one place that reports.
 */
#include "platform/cards/VideoCard.h"

#include "engine/content/Settings.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/RectTransform.h"

#include <cmath>

namespace Tervallo::Platform {

void VideoCard::Declare(Settings& in_settings) {
    Card::Declare(in_settings);
    in_settings.Required("secondsText", m_secondsText);
    in_settings.Required("progressBar", m_progressBar);
}

void VideoCard::Show(Callback<bool> in_onClosed) {
    m_onClosed = std::move(in_onClosed);
    m_secondsLeft = DURATION;
    Open();
    ShowProgress();
}

void VideoCard::OnFrame(float /*in_deltaTime*/) {
    // Unscaled, so that the countdown goes on while game time is slowed or stopped.
    m_secondsLeft -= GameClock().UnscaledDelta();
    if (m_secondsLeft > 0) {
        ShowProgress();
    } else {
        Close();
    }
}

void VideoCard::OnDisable() {
    // Emptied before the call, so the callback may start another showing without its new callback
    // being lost. Closing with time left reports false.
    std::exchange(m_onClosed, nullptr)(m_secondsLeft <= 0);
}

void VideoCard::ShowProgress() {
    // With 1.5 of the 3 seconds left, the text rounds up to 2 and the bar ends at 0.5.
    m_secondsText->SetText(std::to_string(static_cast<int>(std::ceil(m_secondsLeft))));
    m_progressBar->SetAnchors({0, 0}, {1 - m_secondsLeft / DURATION, 1});
}

} // namespace Tervallo::Platform
