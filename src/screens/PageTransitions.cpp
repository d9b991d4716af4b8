// The operations of GameSystem that name pages. They are defined here so that the game layer need not know any.
#include "core/ui/UISystem.h"
#include "game/GameSystem.h"
#include "screens/gameover/UIGameOverPage.h"
#include "screens/menu/UIMainMenuPage.h"
#include "screens/race/UIGameRunPage.h"

namespace Tervallo::Game {

using Core::UI::UISystem;

void GameSystem::ShowMainMenu() {
    UISystem::ShowPage<UI::UIMainMenuPage>();
}

void GameSystem::OnMainMenuStartRace() {
    UISystem::HidePage<UI::UIMainMenuPage>([] {
        UISystem::ShowPage<UI::UIGameRunPage>();
        ActiveGameMode().StartRace();
    });
}

void GameSystem::OnActiveGameModeEndRace() {
    UISystem::HidePage<UI::UIGameRunPage>([] { UISystem::ShowPage<UI::UIGameOverPage>(); });
}

} // namespace Tervallo::Game
