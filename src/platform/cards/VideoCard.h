// Stands in for a rewarded video: it counts down in real seconds, and the reward is due if it is left to finish.
#pragma once

#include "engine/base/Callback.h"
#include "platform/cards/Card.h"

namespace Tervallo::inline Engine {
class RectTransform;
}

namespace Tervallo::Platform {

class VideoCard final : public Card {
public:
    static constexpr float DURATION = 3;

    void Declare(Settings& in_settings) override;

    /// Calls back once, however the card comes to close.
    void Show(Callback<bool> in_onClosed);

private:
    void OnFrame(float in_deltaTime) override;
    void OnDisable() override;
    void OnQuit() override { Close(); }
    void ShowProgress();

    Handle<Label> m_secondsText;
    Handle<RectTransform> m_progressBar;
    Callback<bool> m_onClosed;
    float m_secondsLeft = 0;
};

} // namespace Tervallo::Platform
