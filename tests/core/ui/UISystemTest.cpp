/*
 * Drives the static page functions of UISystem against a small scene that Start builds, and judges
 * them by the log, the canvases and a string of callback letters. A page goes through two stages
 * when it is hidden: HidePage begins it, and the page counts as displayed until OnPageClosed is
 * called, which the tests do by hand to stand for the end of the animation. Start has to run
 * before root, menu or race is used, and again after Quit, since these are plain pointers into the
 * scene. The later tests cover palettes, the developer toggle and the safe area anchors.
 */
#include "core/ui/UISystem.h"

#include "core/ui/UIDeveloperButtonToggleUI.h"
#include "engine/widgets/CanvasGroup.h"
#include "support/WidgetTest.h"

namespace Tervallo::Testing {
namespace {

using namespace Core::UI;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

/// Pages and widgets report what happens to them in the log.
class TestPage : public UIPage {
public:
    bool isFaulty = false;

private:
    void OnInit() override { Report("init"); }
    void OnPlayShowAnimation() override { Report("show"); }
    void OnPlayHideAnimation() override { Report("hide"); }
    void Report(const char* event) const {
        // The throw comes before the log line, so a faulty page shows up among the errors as
        // "show" or "hide" and leaves no info behind.
        if (isFaulty) {
            throw std::runtime_error(event);
        }
        Log::Info("{} {}", GetNode().Name(), event);
    }
};

class MenuPage final : public TestPage {
    [[nodiscard]] EnumUIPageName UIPageName() const override { return EnumUIPageName::MainMenu; }
};

class RacePage final : public TestPage {
    [[nodiscard]] EnumUIPageName UIPageName() const override { return EnumUIPageName::Race; }
};

class PageWidget final : public Component, public IPageEventsHandler {
    void OnPageInit() override { Log::Info("{} init", GetNode().Name()); }
    void OnPageOpen() override { Log::Info("{} open", GetNode().Name()); }
    void OnPageClose() override { Log::Info("{} close", GetNode().Name()); }
};

class UISystemTest : public WidgetTest {
protected:
    UISystemTest() {
        types.Add<MenuPage, RacePage, PageWidget>();
        WriteContent("page", R"({"RectTransform": {"stretch": true}, "Canvas": {}, "Raycaster": {}})");
    }

    void Start(std::string_view safeAreaSettings = "{}") {
        // "Twin" is a second MenuPage and "Off" an inactive widget; neither may appear in the logs
        // that the tests expect. This string is passed on as it is, while the one inside
        // fmt::format needs doubled braces.
        root = &SpawnScreen(R"(
            "Menu": {"from": "page", "MenuPage": {"safeAreaTransform": "Safe"}, "children": {
                "Safe": {"RectTransform": {}}, "Coins": {"PageWidget": {}}, "Off": {"PageWidget": {}, "active": false}}},
            "Twin": {"from": "page", "MenuPage": {}},
            "Race": {"from": "page", "RacePage": {}},
            "Toggle": {"UIDeveloperButtonToggleUI": {}})",
                            fmt::format(R"("CanvasGroup": {{}}, "UISystem": {{"safeAreaSystem": {}, "uiColorDatabase":
                {{"messageBoxPopupColorPalettes": [{{"paletteID": "Orange"}}, {{"paletteID": "Blue"}}]}}}},)",
                                        safeAreaSettings));
        root->Require<UISystem>().Initialize();
        menu = &NodeAt(*root, "Menu").Require<MenuPage>();
        race = &NodeAt(*root, "Race").Require<RacePage>();
    }
    // Each callback adds its letter, so the string tells the order of the calls as well as which
    // ones never came.
    Callback<> Append(char letter) {
        return [this, letter] { called += letter; };
    }

    Node* root = nullptr;
    MenuPage* menu = nullptr;
    RacePage* race = nullptr;
    std::string called;
};

TEST_F(UISystemTest, APageIsDisplayedFromItsShowUntilItReportsClosed) {
    Start();
    // Start has initialized the system already. The log below has each init once, so a second call
    // must not repeat them, and a widget hears of it before its page does.
    root->Require<UISystem>().Initialize();
    EXPECT_THAT(log.TakeInfos(), ElementsAre("Coins init", "Menu init", "Race init"));
    EXPECT_FALSE(menu->Canvas().IsEnabled());
    UISystem::PageClosed.Connect(root, [](UIPage& page, std::type_index type) {
        EXPECT_EQ(type, typeid(MenuPage));
        Log::Info("{} closed", page.GetNode().Name());
    });

    UISystem::ShowPage<MenuPage>();
    // Showing a page that is already displayed does nothing: the log gets one "open" and one
    // "show" for the two calls.
    UISystem::ShowPage<MenuPage>();
    EXPECT_THAT(log.TakeInfos(), ElementsAre("Coins open", "Menu show"));
    EXPECT_TRUE(menu->Canvas().IsEnabled() && menu->GraphicRaycaster().IsEnabled());

    UISystem::HidePage<MenuPage>([] { Log::Info("callback"); });
    // A show that comes while the page is hiding is ignored too. It neither reopens the page nor
    // drops the pending callback, which still runs below.
    UISystem::ShowPage<MenuPage>();
    EXPECT_THAT(log.TakeInfos(), ElementsAre("Coins close", "Menu hide"));
    // Input stops as soon as the hide begins, while the canvas stays on until the page reports
    // closed, so that the animation can be seen.
    EXPECT_FALSE(menu->GraphicRaycaster().IsEnabled());
    EXPECT_THAT(UISystem::DisplayedPages(), ElementsAre(EnumUIPageName::MainMenu));

    // Subscribers of PageClosed hear of it before the callback of HidePage runs.
    UISystem::OnPageClosed(*menu);
    EXPECT_THAT(log.TakeInfos(), ElementsAre("Menu closed", "callback"));
    EXPECT_FALSE(menu->Canvas().IsEnabled());
    EXPECT_THAT(UISystem::DisplayedPages(), IsEmpty());
}

TEST_F(UISystemTest, AllPagesShareOnePendingCallback) {
    Start();
    UISystem::ShowPage<MenuPage>();
    UISystem::HidePage<MenuPage>(Append('a'));
    UISystem::HidePage<RacePage>(Append('b'));
    EXPECT_EQ(called, "b") << "a hidden page calls back at once, and leaves the slot alone";
    UISystem::OnPageClosed(*menu);
    EXPECT_EQ(called, "ba");

    UISystem::ShowPage<MenuPage>();
    UISystem::ShowPage<RacePage>();
    UISystem::HidePage<MenuPage>(Append('c'));
    // Both pages are now hiding and 'd' has replaced 'c' in the slot. The first page to close runs
    // it, so closing the menu gives "bad" although 'd' was passed with the race page; closing the
    // race page then finds the slot empty.
    UISystem::HidePage<RacePage>(Append('d'));
    UISystem::OnPageClosed(*menu);
    EXPECT_EQ(called, "bad");
    UISystem::OnPageClosed(*race);

    UISystem::ShowPage<MenuPage>();
    UISystem::HidePage<MenuPage>(Append('e'));
    // Hiding again without a callback empties the slot, so 'e' is lost and the string stays "bad".
    UISystem::HidePage<MenuPage>();
    UISystem::OnPageClosed(*menu);
    EXPECT_EQ(called, "bad");
}

TEST_F(UISystemTest, AFaultyPageStillOpensAndCloses) {
    Start();
    // Set only after Start, so that the page gets through its init and fails from the show
    // onwards.
    menu->isFaulty = true;
    UISystem::ShowPage<MenuPage>();
    EXPECT_TRUE(menu->IsPageDisplayed() && menu->GraphicRaycaster().IsEnabled());
    // A page whose hide animation throws would never report closed, so the hide is completed at
    // once, without OnPageClosed for the menu. The callback's own exception ends up in the log as
    // well instead of reaching the caller.
    UISystem::HidePage<MenuPage>([] { throw std::runtime_error("callback"); });
    EXPECT_FALSE(menu->IsPageDisplayed());
    UISystem::OnPageClosed(*race);
    EXPECT_THAT(log.TakeErrors(), ElementsAre("show", "hide", "callback"));
}

TEST_F(UISystemTest, MissingPagesAndManagersDoNoHarm) {
    Start();
    // A page type that was registered but whose node is gone is passed over silently, and 'a' is
    // never called. A type that was never registered, such as PopupWindow below, is a logic error.
    race->GetNode().DestroyNow();
    UISystem::ShowPage<RacePage>();
    UISystem::HidePage<RacePage>(Append('a'));
    EXPECT_THROW(UISystem::ShowPage<PopupWindow>(), std::logic_error);

    UISystem::ShowPage<MenuPage>();
    // Left pending on purpose: neither the slot nor its callback may outlive Quit, or closing the
    // new menu page would append 'b'.
    UISystem::HidePage<MenuPage>(Append('b'));
    Quit();
    EXPECT_ANY_THROW(UISystem::ShowPage<MenuPage>());
    Start();
    UISystem::OnPageClosed(*menu);
    EXPECT_EQ(called, "");
}

TEST_F(UISystemTest, PalettesFallBackToTheFirstAndTheToggleHidesEverything) {
    using enum UISystem::Palette::EnumPaletteID;
    Start();
    EXPECT_EQ(UISystem::GetMessageBoxPopupColorPalette(Blue).PaletteID, Blue);
    // Only Orange and Blue are configured, so Rosy gets the first entry.
    EXPECT_EQ(UISystem::GetMessageBoxPopupColorPalette(Rosy).PaletteID, Orange);

    for (const float alpha : {0.0F, 1.0F}) {
        NodeAt(*root, "Toggle").Require<DeveloperMode::UIDeveloperButtonToggleUI>().ToggleUI();
        EXPECT_EQ(root->Require<CanvasGroup>().alpha, alpha);
    }
}

TEST_F(UISystemTest, ContainersAreAnchoredToTheSafeArea) {
    // Anchors are the safe area divided by the screen size of 1000 x 2000: x runs from 40 / 1000 =
    // 0.04 to (40 + 920) / 1000 = 0.96, y from 100 / 2000 = 0.05 to 1900 / 2000 = 0.95. An axis
    // that does not conform spans 0 to 1, even where the area starts at -40. In the last case x
    // would start at -0.04, and the anchors stay at 0.5 on both axes, y included.
    const struct {
        const char* settings;
        Rect safeArea;
        Vec2 anchorMin;
        Vec2 anchorMax;
    } cases[] = {{"{}", {{40, 100}, {920, 1800}}, {0.04F, 0.05F}, {0.96F, 0.95F}},
                 {R"({"conformX": false})", {{-40, 100}, {920, 1800}}, {0, 0.05F}, {1, 0.95F}},
                 {R"({"conformY": false})", {{40, 100}, {920, 1800}}, {0.04F, 0}, {0.96F, 1}},
                 {"{}", {{-40, 100}, {920, 1800}}, Vec2(0.5F), Vec2(0.5F)}};
    options.screenSize = {1000, 2000};
    for (const auto& [settings, safeArea, anchorMin, anchorMax] : cases) {
        GetRuntime();
        // Has to be in place before Start, because Initialize applies the safe area. Quit gives
        // the next case a new runtime.
        Service<Screen>().reportedSafeArea = safeArea;
        Start(settings);
        EXPECT_EQ(menu->SafeAreaContainer()->AnchorMin(), anchorMin) << settings;
        EXPECT_EQ(menu->SafeAreaContainer()->AnchorMax(), anchorMax) << settings;
        Quit();
    }
}

TEST_F(UISystemTest, AnUnforcedRefreshActsOnlyOnAChangedScreen) {
    Start();
    const Handle<RectTransform> container = menu->SafeAreaContainer();
    // Zero anchors serve as a marker: they survive a refresh that does nothing, and become 1 at
    // the top right once the new screen size makes it act.
    container->SetAnchors({}, {});
    SafeAreaSystem::Refresh(false);
    EXPECT_EQ(container->AnchorMax(), Vec2(0));
    Service<Screen>().size = {960, 540};
    SafeAreaSystem::Refresh(false);
    EXPECT_EQ(container->AnchorMax(), Vec2(1));

    // The page still refers to this container, so a forced refresh must cope with a target that
    // has been destroyed.
    container->GetNode().DestroyNow();
    EXPECT_NO_THROW(SafeAreaSystem::Refresh(true));
}

} // namespace
} // namespace Tervallo::Testing
