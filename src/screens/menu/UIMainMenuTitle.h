// The two words of the title, in the scheme's colours and with light moving over them, and the best score.
// Its own node is on only while the menu is open.
//
// Settings: title1Text, title2Text (each beside an EffectTweener), bestScoreText.
#pragma once

#include "core/ui/IPageEventsHandler.h"
#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace Tervallo::inline Engine {
class EffectTweener;
class Label;
}

namespace Tervallo::Game::UI {

class UIMainMenuTitle final : public Component, public Core::UI::IPageEventsHandler {
public:
    void Declare(Settings& in_settings) override;

    void OnPageInit() override;
    void OnPageOpen() override;
    void OnPageClose() override { SetShown(false); }

    /// The first word runs from the first colour down to the second, and the second word back again.
    void SetColorGradient(Color in_color1, Color in_color2);

private:
    void SetShown(bool in_isShown);

    Handle<Label> m_title1Text;
    Handle<Label> m_title2Text;
    Handle<EffectTweener> m_title1Tweener;
    Handle<EffectTweener> m_title2Tweener;
    Handle<Label> m_bestScoreText;
};

} // namespace Tervallo::Game::UI
