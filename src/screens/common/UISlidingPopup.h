// A panel that slides up over another page while a backdrop dims that page, and leaves the same way.
//
// Settings: backgroundImage, panelRectTransform (at rest at [0, 0]).
#pragma once

#include "screens/common/UIContainerPage.h"

namespace Tervallo::inline Engine {
class Image;
}

namespace Tervallo::Game::UI {

class UISlidingPopup : public UIContainerPage {
public:
    void Declare(Settings& in_settings) override;

protected:
    void OnPlayShowAnimation() override;
    void OnPlayHideAnimation() override;

private:
    Handle<Image> m_backgroundImage;
    Handle<RectTransform> m_panelRectTransform;
};

} // namespace Tervallo::Game::UI
