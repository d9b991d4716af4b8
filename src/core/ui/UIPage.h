// A screen of the game: a child of the UI root with a Canvas and a Raycaster of its own. It animates its own show and
// hide, and must call UISystem::OnPageClosed when the hide is over.
//
// Settings: safeAreaTransform (the container that is kept clear of notches; may be left out).
#pragma once

#include "core/ui/EnumUIPageName.h"
#include "core/ui/IPageEventsHandler.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/RectTransform.h"

namespace Tervallo::Core::UI {

class UIPage : public Component {
public:
    /// A page with settings of its own calls this too.
    void Declare(Settings& in_settings) override;

    [[nodiscard]] virtual EnumUIPageName UIPageName() const = 0;

    /// From the show until the end of the hide.
    [[nodiscard]] bool IsPageDisplayed() const { return m_isPageDisplayed; }
    void SetIsPageDisplayed(bool in_isDisplayed) { m_isPageDisplayed = in_isDisplayed; }
    [[nodiscard]] Engine::Canvas& Canvas() const { return *m_canvas; }
    [[nodiscard]] Raycaster& GraphicRaycaster() const { return *m_graphicRaycaster; }
    [[nodiscard]] Handle<RectTransform> SafeAreaContainer() const { return m_safeAreaTransform; }

    void CacheComponents();
    void Init();
    /// An error in one widget or in the page itself is logged, and the page still opens or closes: the player is
    /// never left in front of a page that no longer answers.
    void PlayShowAnimation();
    void PlayHideAnimation();
    void EnableRendering();
    void DisableRendering();
    virtual void Unload();

protected:
    virtual void OnInit() = 0;
    virtual void OnPlayShowAnimation() = 0;
    virtual void OnPlayHideAnimation() = 0;

private:
    void NotifyHandlers(void (IPageEventsHandler::*in_event)()) const;

    bool m_isPageDisplayed = false;
    Handle<Engine::Canvas> m_canvas;
    Handle<Raycaster> m_graphicRaycaster;
    Handle<RectTransform> m_safeAreaTransform;
    std::vector<Handle<IPageEventsHandler>> m_pageEventsHandlers;
    bool m_isInitialized = false;
};

} // namespace Tervallo::Core::UI
