// The page manager, on the UI root beside its Canvas and CanvasGroup. Pages are the root's children, and are shown and
// hidden by their class; any number may be displayed at once. The static operations throw before Initialize.
//
// Settings: uiColorDatabase, cameraUI, safeAreaSystem, colorPalette ({buttonColor, buttonShadowColor}).
#pragma once

#include "core/Callbacks.h"
#include "core/ui/PopupWindow.h"
#include "core/ui/SafeAreaSystem.h"
#include "core/ui/UIColorDatabase.h"

#include <map>
#include <typeindex>

namespace Tervallo::inline Engine {
class Camera;
class CanvasGroup;
}

namespace Tervallo::Core::UI {

class UISystem final : public Component {
public:
    using PageCallback = Signal<UIPage&, std::type_index>;
    using PopupWindowCallback = Signal<PopupWindow&, bool>;
    using Palette = Tervallo::UI::UIMessageBoxPopupColorPalette;

    struct ColorPalette {
        void Declare(Settings& in_settings);

        Color ButtonColor{0, 1, 1, 1};
        Color ButtonShadowColor{0, 0, 1, 1};
    };

    void Declare(Settings& in_settings) override;

    /// Becomes the single instance, and registers, initialises and hides the pages.
    void Initialize();

    /// Does nothing while the page is displayed, which includes its hide.
    template <std::derived_from<UIPage> Page>
    static void ShowPage() {
        ShowPage(typeid(Page));
    }

    /// The callback runs at once when the page is not displayed. Otherwise it takes the one slot that all pages share,
    /// and runs when the next of them closes.
    template <std::derived_from<UIPage> Page>
    static void HidePage(const SimpleCallback& in_onPageClosedCallback = {}) {
        HidePage(typeid(Page), in_onPageClosedCallback);
    }

    /// A page reports the end of its show and of its hide.
    static void OnPageOpened(UIPage& in_page);
    static void OnPageClosed(UIPage& in_page);

    static void ShowUI();
    static void HideUI();
    static void EnableInteractions();
    static void DisableInteractions();

    [[nodiscard]] static Camera& CameraUI();
    [[nodiscard]] static Canvas& MainCanvas();
    [[nodiscard]] static bool IsPopupOpened();
    /// The first palette when none has that id.
    [[nodiscard]] static const Palette& GetMessageBoxPopupColorPalette(Palette::EnumPaletteID in_paletteID);
    /// In the order of the root's children; none before Initialize.
    [[nodiscard]] static std::vector<EnumUIPageName> DisplayedPages();

    static PageCallback PageOpened;
    static PageCallback PageClosed;
    static PopupWindowCallback PopupOpened;
    static PopupWindowCallback PopupClosed;

private:
    static void ShowPage(const std::type_info& in_pageType);
    static void HidePage(const std::type_info& in_pageType, const SimpleCallback& in_onPageClosedCallback);

    void OnLoaded() override;
    void RegisterPage(UIPage& in_page);
    /// Null for a page that has been destroyed; throws for a class that was never registered.
    [[nodiscard]] UIPage* FindPage(const std::type_info& in_pageType) const;

    static Handle<UISystem> s_instance;

    const Tervallo::UI::UIColorDatabase* m_uiColorDatabase = nullptr;
    ColorPalette m_colorPalette;
    Handle<Camera> m_cameraUI;
    Handle<Canvas> m_mainCanvas;
    std::vector<Handle<UIPage>> m_pages;
    std::map<std::type_index, Handle<UIPage>> m_pagesLink;
    std::vector<Handle<PopupWindow>> m_popupWindows;
    SimpleCallback m_localPageClosedCallback;
    SafeAreaSystem m_safeAreaSystem;
    Handle<CanvasGroup> m_canvasGroup;
};

} // namespace Tervallo::Core::UI
