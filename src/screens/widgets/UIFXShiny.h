// Now and then, while its page is open, plays the clip that sends a shine over the graphic on its node.
// It sits beside a GraphicEffect and a ClipPlayer, and stays idle without them.
//
// Settings: randomDelay (the least and the greatest pause, in seconds).
#pragma once

#include "core/ui/IPageEventsHandler.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace Tervallo::inline Engine {
class ClipPlayer;
class GraphicEffect;
}

namespace Tervallo::Game::UI {

class UIFXShiny final : public Component, public Core::UI::IPageEventsHandler {
public:
    void Declare(Settings& in_settings) override;

    void OnPageInit() override;
    void OnPageOpen() override;
    void OnPageClose() override;

private:
    void OnLoaded() override { SetEnabled(false); }
    void OnFrame(float in_deltaTime) override;

    Handle<GraphicEffect> m_shinyUIEffect;
    Handle<ClipPlayer> m_shinyEffectAnimation;
    Vec2 m_randomDelay{6, 9};
    float m_randomTimer = 0;
};

} // namespace Tervallo::Game::UI
