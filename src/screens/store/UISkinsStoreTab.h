// The tab of one category of skins. It only reports taps; the store page decides which tab is selected.
//
// Settings: category, disabledMask (dims the tab while another is selected), simpleBounceTween.
// Action: OnButtonClick.
#pragma once

#include "core/tween/SimpleBounce.h"
#include "screens/store/SkinCategory.h"

namespace Tervallo::inline Engine {
class Image;
}

namespace Tervallo::Game::SkinsStore {

class UISkinsStoreTab final : public Component {
public:
    void Declare(Settings& in_settings) override;

    [[nodiscard]] bool IsSelected() const { return m_isSelected; }
    void SetSelectedStatus(bool in_isSelected);
    void OnButtonClick();

    Signal<SkinCategory> OnTabSelected;

private:
    void OnCreate() override { m_simpleBounceTween.Init(GetNode()); }

    SkinCategory m_category = SkinCategory::None;
    Handle<Image> m_disabledMask;
    Core::Tween::SimpleBounce m_simpleBounceTween;
    bool m_isSelected = false;
};

} // namespace Tervallo::Game::SkinsStore
