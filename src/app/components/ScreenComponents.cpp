/*
 * Registers the pages, popups and widgets of the game's interface, apart from the skins store,
 * which AddStoreComponents covers. The calls group them by where they belong: menu and race,
 * settings, separate pages and popups, then smaller widgets.
 */
#include "app/Components.h"
#include "screens/developer/UIDeveloperPage.h"
#include "screens/fakevideo/UIAdsFakeVideoPage.h"
#include "screens/gameover/UIGameOverPage.h"
#include "screens/menu/UIMainMenuPage.h"
#include "screens/menu/UIMainMenuTitle.h"
#include "screens/messagebox/UIMessageBoxPopup.h"
#include "screens/race/UIGameRunPage.h"
#include "screens/race/UIGasPedal.h"
#include "screens/rewardedcoins/UIAdsRewardedCoinsPage.h"
#include "screens/settings/SettingsAudioToggleButton.h"
#include "screens/settings/SettingsElementsGroup.h"
#include "screens/settings/UISettingsPage.h"
#include "screens/widgets/UICoinsDisplayPanel.h"
#include "screens/widgets/UIFPSCounter.h"
#include "screens/widgets/UIFXCoinsCollector.h"
#include "screens/widgets/UIFXShiny.h"
#include "screens/widgets/UIWordCollectorBanner.h"

namespace Tervallo::App {

void AddScreenComponents(ComponentTypes& types) {
    using namespace Game::UI;
    types.Add<UIMainMenuPage, UIMainMenuTitle, UIGameRunPage, UIGasPedal, UIGameOverPage>();
    types.Add<UISettingsPage, SettingsAudioToggleButton, SettingsElementsGroup>();
    // UIDeveloperPage is registered whether or not the game runs with --developer. That option
    // acts later, when Application switches on the nodes tagged for developers.
    types.Add<UIMessageBoxPopup, UIAdsRewardedCoinsPage, UIAdsFakeVideoPage, UIDeveloperPage>();
    types.Add<UICoinsDisplayPanel, UIWordCollectorBanner, UIFXCoinsCollector, UIFXShiny, UIFPSCounter>();
}

} // namespace Tervallo::App
