/*
 * Slides the panel and fades the background at the same time, over the same duration. Only the
 * fade carries a completion callback, which reports the page opened or finishes the hide.
 */
#include "screens/common/UISlidingPopup.h"

#include "core/CoreExtensions.h"
#include "core/tween/TweenCases.h"
#include "engine/content/Settings.h"
#include "engine/widgets/Image.h"
#include "screens/common/PanelMotion.h"

namespace Tervallo::Game::UI {
namespace {

constexpr float BACKGROUND_ALPHA = 0.8F;

} // namespace

void UISlidingPopup::Declare(Settings& in_settings) {
    UIContainerPage::Declare(in_settings);
    in_settings.Required("backgroundImage", m_backgroundImage);
    in_settings.Required("panelRectTransform", m_panelRectTransform);
}

void UISlidingPopup::OnPlayShowAnimation() {
    m_pageContainer->SetActive(true);
    SlidePopupIn(*m_panelRectTransform);
    // The fade has to start from clear, whatever alpha the image was authored with.
    Core::SetAlpha(*m_backgroundImage, 0);
    Core::Tween::DOFade(*m_backgroundImage, BACKGROUND_ALPHA, POPUP_SLIDE_DURATION)
        .OnComplete({this, &UISlidingPopup::ReportOpened});
}

void UISlidingPopup::OnPlayHideAnimation() {
    SlidePopupOut(*m_panelRectTransform);
    // The container stays on until the fade is done, or the panel would vanish instead of sliding
    // out.
    Core::Tween::DOFade(*m_backgroundImage, 0, POPUP_SLIDE_DURATION).OnComplete({this, &UISlidingPopup::FinishHide});
}

} // namespace Tervallo::Game::UI
