/*
 * Replays a clip at random intervals while the page is open. Init looks up both components on the
 * node, and opening enables the frame updates only if both were found, so OnFrame can use the
 * player unchecked. Each play sets the countdown to the next.
 */
#include "screens/widgets/UIFXShiny.h"

#include "engine/content/Settings.h"
#include "engine/render/ClipPlayer.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/GraphicEffect.h"

namespace Tervallo::Game::UI {
namespace {

// The first wait after opening is fixed; the random range applies from the second shine on.
constexpr float FIRST_SHINE_DELAY = 2;

} // namespace

void UIFXShiny::Declare(Settings& in_settings) {
    in_settings.Optional("randomDelay", m_randomDelay);
}

void UIFXShiny::OnPageInit() {
    SetEnabled(false);
    m_shinyUIEffect = GetNode().Get<GraphicEffect>();
    m_shinyEffectAnimation = GetNode().Get<ClipPlayer>();
}

void UIFXShiny::OnPageOpen() {
    if (m_shinyUIEffect && m_shinyEffectAnimation) {
        m_shinyEffectAnimation->Rewind();
        m_randomTimer = FIRST_SHINE_DELAY;
        SetEnabled(true);
    }
}

void UIFXShiny::OnPageClose() {
    if (m_shinyEffectAnimation) {
        m_shinyEffectAnimation->Stop();
        m_shinyEffectAnimation->Rewind();
    }
    SetEnabled(false);
}

void UIFXShiny::OnFrame(float in_deltaTime) {
    if (m_randomTimer > 0) {
        m_randomTimer -= in_deltaTime;
        return;
    }
    m_shinyEffectAnimation->Play();
    // The clip's own length is added so that the pause counts from its end: a clip of 1 second
    // with the range 6 to 9 starts again after 7 to 10 seconds.
    m_randomTimer = m_shinyEffectAnimation->DefaultClipLength() + GameRandom().Range(m_randomDelay.x, m_randomDelay.y);
}

} // namespace Tervallo::Game::UI
