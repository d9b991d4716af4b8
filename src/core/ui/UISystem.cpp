/*
 * Keeps the pages of the UI root by their class and moves them between shown and hidden.
 * Initialize sets the static instance through which the static operations work, then registers the
 * pages and initialises them. A show starts the page's animation and enables its canvas; a hide
 * starts the other animation and ends only when the page calls OnPageClosed, which turns rendering
 * off, raises PageClosed and runs the waiting callback. The alpha and pointer switches act on the
 * root's CanvasGroup and leave the state of the pages alone.
 */
#include "core/ui/UISystem.h"

#include "engine/base/Log.h"
#include "engine/content/Settings.h"
#include "engine/render/Camera.h"
#include "engine/widgets/CanvasGroup.h"

#include <algorithm>

namespace Tervallo::Core::UI {

UISystem::PageCallback UISystem::PageOpened;
UISystem::PageCallback UISystem::PageClosed;
UISystem::PopupWindowCallback UISystem::PopupOpened;
UISystem::PopupWindowCallback UISystem::PopupClosed;
Handle<UISystem> UISystem::s_instance;

void UISystem::ColorPalette::Declare(Settings& in_settings) {
    in_settings.Optional("buttonColor", ButtonColor);
    in_settings.Optional("buttonShadowColor", ButtonShadowColor);
}

void UISystem::Declare(Settings& in_settings) {
    in_settings.Required("uiColorDatabase", m_uiColorDatabase);
    in_settings.Optional("colorPalette", m_colorPalette);
    in_settings.Optional("cameraUI", m_cameraUI);
    in_settings.Optional("safeAreaSystem", m_safeAreaSystem);
}

void UISystem::OnLoaded() {
    m_mainCanvas = &GetNode().Require<Canvas>();
    m_canvasGroup = &GetNode().Require<CanvasGroup>();
}

void UISystem::Initialize() {
    // The first instance stays in charge: a repeated call, or one on another UISystem while the
    // first exists, does nothing.
    if (s_instance) {
        return;
    }
    s_instance = this;
    m_safeAreaSystem.Init();
    for (const auto& child : GetNode().Children()) {
        if (auto* page = child->Get<UIPage>()) {
            RegisterPage(*page);
        }
    }
    // A second pass, so that a page's OnInit can already look up each of the other pages.
    for (const Handle<UIPage>& page : m_pages) {
        page->Init();
        page->DisableRendering();
    }
}

void UISystem::RegisterPage(UIPage& in_page) {
    // The key is the dynamic class of the page. A second child of the same class is left out
    // entirely, and a lookup by a base class does not find the derived page.
    if (m_pagesLink.contains(typeid(in_page))) {
        return;
    }
    in_page.CacheComponents();
    SafeAreaSystem::RegisterPage(&in_page);
    m_pagesLink.emplace(typeid(in_page), &in_page);
    m_pages.emplace_back(&in_page);
}

UIPage* UISystem::FindPage(const std::type_info& in_pageType) const {
    const auto found = m_pagesLink.find(in_pageType);
    if (found == m_pagesLink.end()) {
        throw std::logic_error("The UI root has no page " + TypeName(in_pageType));
    }
    return found->second.Get();
}

void UISystem::ShowPage(const std::type_info& in_pageType) {
    UIPage* page = s_instance->FindPage(in_pageType);
    if (page && !page->IsPageDisplayed()) {
        // The animation sets its starting values before the canvas is switched on, so the page
        // does not first appear in its final state.
        page->PlayShowAnimation();
        page->EnableRendering();
        page->GraphicRaycaster().SetEnabled(true);
    }
}

void UISystem::HidePage(const std::type_info& in_pageType, const SimpleCallback& in_onPageClosedCallback) {
    UIPage* page = s_instance->FindPage(in_pageType);
    if (!page) {
        return;
    }
    if (!page->IsPageDisplayed()) {
        in_onPageClosedCallback();
        return;
    }
    // Stored before the animation starts, because a page without a real animation may call
    // OnPageClosed from inside PlayHideAnimation.
    s_instance->m_localPageClosedCallback = in_onPageClosedCallback;
    // Stops the page from taking presses while it animates away; ShowPage turns the raycaster on
    // again.
    page->GraphicRaycaster().SetEnabled(false);
    page->PlayHideAnimation();
}

void UISystem::OnPageOpened(UIPage& in_page) {
    PageOpened(in_page, typeid(in_page));
}

void UISystem::OnPageClosed(UIPage& in_page) {
    // Lowers the displayed flag first, so listeners of PageClosed already see the page as hidden.
    in_page.DisableRendering();
    PageClosed(in_page, typeid(in_page));
    // A callback that fails must not stay behind for the next page that closes.
    RunLoggingErrors(s_instance->m_localPageClosedCallback);
    s_instance->m_localPageClosedCallback = nullptr;
}

void UISystem::ShowUI() {
    s_instance->m_canvasGroup->alpha = 1;
}

void UISystem::HideUI() {
    s_instance->m_canvasGroup->alpha = 0;
}

void UISystem::EnableInteractions() {
    s_instance->m_canvasGroup->blocksPointer = true;
}

void UISystem::DisableInteractions() {
    s_instance->m_canvasGroup->blocksPointer = false;
}

Camera& UISystem::CameraUI() {
    return *s_instance->m_cameraUI;
}

Canvas& UISystem::MainCanvas() {
    return *s_instance->m_mainCanvas;
}

bool UISystem::IsPopupOpened() {
    return !s_instance->m_popupWindows.empty();
}

// Among palettes with the same id the first wins. The fallback to front() relies on the check in
// UIColorDatabase::Declare that the list is not empty. The result refers into the database and is
// not a copy.
const UISystem::Palette& UISystem::GetMessageBoxPopupColorPalette(Palette::EnumPaletteID in_paletteID) {
    const std::vector<Palette>& palettes = s_instance->m_uiColorDatabase->MessageBoxPopupColorPalettes;
    const auto found = std::ranges::find(palettes, in_paletteID, &Palette::PaletteID);
    return found != palettes.end() ? *found : palettes.front();
}

std::vector<EnumUIPageName> UISystem::DisplayedPages() {
    std::vector<EnumUIPageName> names;
    if (s_instance) {
        for (const Handle<UIPage>& page : s_instance->m_pages) {
            if (page && page->IsPageDisplayed()) {
                names.push_back(page->UIPageName());
            }
        }
    }
    return names;
}

} // namespace Tervallo::Core::UI
