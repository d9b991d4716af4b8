/*
 * Follows the menu's page events: initialisation finds the effect beside each title word and hides
 * the title, opening refreshes the best score and shows it, and closing hides it again.
 */
#include "screens/menu/UIMainMenuTitle.h"

#include "engine/content/Settings.h"
#include "engine/widgets/GraphicEffect.h"
#include "engine/widgets/Label.h"
#include "game/GameSystem.h"

#include <fmt/core.h>

namespace Tervallo::Game::UI {

void UIMainMenuTitle::Declare(Settings& in_settings) {
    in_settings.Required("title1Text", m_title1Text);
    in_settings.Required("title2Text", m_title2Text);
    in_settings.Required("bestScoreText", m_bestScoreText);
}

void UIMainMenuTitle::OnPageInit() {
    // Both tweeners must be found before SetShown, which uses them.
    m_title1Tweener = &m_title1Text->GetNode().Require<EffectTweener>();
    m_title2Tweener = &m_title2Text->GetNode().Require<EffectTweener>();
    SetShown(false);
}

void UIMainMenuTitle::OnPageOpen() {
    // Read anew at each opening, so a best score set since the last one appears.
    m_bestScoreText->SetText(fmt::format("BEST SCORE : {}", GameSystem::ActiveGameMode().BestScore()));
    SetShown(true);
}

void UIMainMenuTitle::SetColorGradient(Color in_color1, Color in_color2) {
    m_title1Text->SetGradient(in_color1, in_color2);
    m_title2Text->SetGradient(in_color2, in_color1);
}

void UIMainMenuTitle::SetShown(bool in_isShown) {
    GetNode().SetActive(in_isShown);
    m_title1Tweener->SetEnabled(in_isShown);
    m_title2Tweener->SetEnabled(in_isShown);
}

} // namespace Tervallo::Game::UI
