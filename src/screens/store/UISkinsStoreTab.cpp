/*
 * Reports a tap with the category of the tab and displays the status it is given. A tap does not
 * select the tab by itself: the store page listens to OnTabSelected and answers through
 * SetSelectedStatus.
 */
#include "screens/store/UISkinsStoreTab.h"

#include "engine/content/Settings.h"
#include "engine/widgets/Image.h"

namespace Tervallo::Game::SkinsStore {

void UISkinsStoreTab::Declare(Settings& in_settings) {
    in_settings.Required("category", m_category);
    in_settings.Required("disabledMask", m_disabledMask);
    in_settings.Optional("simpleBounceTween", m_simpleBounceTween);
    in_settings.Offer("OnButtonClick", {this, &UISkinsStoreTab::OnButtonClick});
}

void UISkinsStoreTab::SetSelectedStatus(bool in_isSelected) {
    m_isSelected = in_isSelected;
    // The mask covers the tabs that are not selected, hence the negation.
    m_disabledMask->SetEnabled(!in_isSelected);
}

void UISkinsStoreTab::OnButtonClick() {
    m_simpleBounceTween.Bounce();
    OnTabSelected(m_category);
}

} // namespace Tervallo::Game::SkinsStore
