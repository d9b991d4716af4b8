// The frame rate, shown on a page that opens while the developers have asked for it.
//
// Settings: text, updateInterval (real seconds).
#pragma once

#include "core/ui/IPageEventsHandler.h"
#include "engine/scene/Component.h"

namespace Tervallo::inline Engine {
class Label;
}

namespace Tervallo::Game::UI {

class UIFPSCounter final : public Component, public Core::UI::IPageEventsHandler {
public:
    void Declare(Settings& in_settings) override;

    void OnPageInit() override { SetRunning(false); }
    void OnPageOpen() override;
    void OnPageClose() override { SetRunning(false); }

private:
    void OnFrame(float in_deltaTime) override;

    void SetRunning(bool in_isRunning);

    float m_updateInterval = 0.2F;
    float m_time = 0;
    int m_frames = 0;
    Handle<Label> m_text;
};

} // namespace Tervallo::Game::UI
