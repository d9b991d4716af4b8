/*
 * Runs the life of a page: components are cached, Init collects the handlers below the node, and
 * each show or hide tells those handlers before the page's own animation hook starts. Errors are
 * caught at each step, so one failing widget does not stop the others. UISystem drives the order
 * and switches rendering.
 */
#include "core/ui/UIPage.h"

#include "core/ui/UISystem.h"
#include "engine/base/Log.h"
#include "engine/content/Settings.h"

namespace Tervallo::Core::UI {

void UIPage::Declare(Settings& in_settings) {
    in_settings.Optional("safeAreaTransform", m_safeAreaTransform);
}

void UIPage::CacheComponents() {
    m_canvas = &GetNode().Require<Engine::Canvas>();
    m_graphicRaycaster = &GetNode().Require<Raycaster>();
}

void UIPage::Init() {
    // The flag is raised before OnInit runs, so neither a nested call nor a retry after an error
    // initialises the page twice.
    if (std::exchange(m_isInitialized, true)) {
        return;
    }
    // Collected once: a handler added below the page later is not notified.
    m_pageEventsHandlers = GetNode().GetDownwards<IPageEventsHandler>();
    NotifyHandlers(&IPageEventsHandler::OnPageInit);
    RunLoggingErrors([this] { OnInit(); });
}

void UIPage::PlayShowAnimation() {
    NotifyHandlers(&IPageEventsHandler::OnPageOpen);
    RunLoggingErrors([this] { OnPlayShowAnimation(); });
}

void UIPage::PlayHideAnimation() {
    NotifyHandlers(&IPageEventsHandler::OnPageClose);
    try {
        OnPlayHideAnimation();
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
        // Unreported, the page would count as displayed for good: never shown again, and the pending callback lost.
        if (m_isPageDisplayed) {
            UISystem::OnPageClosed(*this);
        }
    }
}

void UIPage::EnableRendering() {
    m_isPageDisplayed = true;
    m_canvas->SetEnabled(true);
}

void UIPage::DisableRendering() {
    m_isPageDisplayed = false;
    m_canvas->SetEnabled(false);
}

void UIPage::Unload() {
    DisableRendering();
}

void UIPage::NotifyHandlers(void (IPageEventsHandler::*in_event)()) const {
    for (const Handle<IPageEventsHandler>& handler : m_pageEventsHandlers) {
        // A widget may have been destroyed since Init, which leaves its handle empty.
        if (handler) {
            RunLoggingErrors([&] { ((*handler).*in_event)(); });
        }
    }
}

} // namespace Tervallo::Core::UI
