/*
 * Registers the skins store: its page, tabs, items and detail page, and the 3D previews with their
 * animations.
 */
#include "app/Components.h"

#include "screens/store/CarSkinPreviewAnimation.h"
#include "screens/store/ParcelSkinPreviewAnimation.h"
#include "screens/store/UISkinsStoreItemDetailPreview3D.h"
#include "screens/store/UISkinsStoreItemSkinDetailPage.h"
#include "screens/store/UISkinsStorePage.h"
#include "screens/store/UISkinsStorePreview3D.h"
#include "screens/store/UISkinsStoreTab.h"

namespace Tervallo::App {

void AddStoreComponents(ComponentTypes& types) {
    using namespace Game::SkinsStore;
    types.Add<UISkinsStorePage, UISkinsStoreTab, UISkinsStoreItem, UISkinsStoreItemSkinDetailPage>();
    // This preview belongs to Game::UI and not to Game::SkinsStore, so the using directive above
    // does not reach it and it needs its qualified name.
    types.Add<Game::UI::UISkinsStorePreview3D, UISkinsStoreItemDetailPreview3D, CarSkinPreviewAnimation,
              ParcelSkinPreviewAnimation>();
}

} // namespace Tervallo::App
