/*
 * Puts a screen with one button and one scrolling list into a scene and drives the UI behaviours
 * with simulated touches and timed frames. CoreTween is started before the screen, so tweens can
 * run by the time the widgets exist. Callbacks made by Append add letters to called, which is not
 * cleared within a test: a letter missing at the end means a callback that was dropped. Some tests
 * stop the game clock to show that an animation runs on unscaled time.
 */
#include "core/tween/CoreTween.h"
#include "core/ui/Overlay.h"
#include "core/ui/ScrollViewUtils.h"
#include "core/ui/UIButtonBase.h"
#include "core/ui/UIExtensions.h"
#include "core/ui/UIFadeAnimation.h"
#include "core/ui/UIScaleAnimation.h"
#include "core/ui/UISystem.h"
#include "core/ui/UITouchDetector.h"
#include "engine/widgets/Image.h"
#include "support/WidgetTest.h"

namespace Tervallo::Testing {
namespace {

using namespace Core::UI;

class CountingButton final : public UIButtonBase {
public:
    // Replaces the starting value of -100, so a count of 1 also proves that Init was called.
    void Init() override { clicks = 0; }
    void OnClick() override { ++clicks; }

    int clicks = -100;
};

class UIBehavioursTest : public WidgetTest {
protected:
    UIBehavioursTest() {
        types.Add<CountingButton>();
        // Initialised by hand, as nothing else in this scene text does it.
        Spawn(R"({"CoreTween": {}})").Require<Core::Tween::CoreTween>().Initialize();
        root = &SpawnScreen(
            R"("Button": {"RectTransform": {"size": [100, 100]}, "UIEmptyGraphic": {"pointerTarget": true},
            "Button": {}, "CountingButton": {}, "UITouchDetector": {}, "UIButtonScaleOnClick": {"pressedScale": 0.5}},
            "List": {"RectTransform": {"size": [400, 100], "position": [0, 300]},
                "ScrollView": {"content": "Items", "horizontal": true, "vertical": false}, "children": {
                "Items": {"RectTransform": {"size": [1000, 100]}, "children": {
                    "Item": {"RectTransform": {"anchor": [0, 0], "pivot": [0, 0], "position": [650, 0], "size": [100, 100]}}}}}})",
            R"("CanvasGroup": {}, "UISystem": {"uiColorDatabase": {"messageBoxPopupColorPalettes": [{}]}},)");
        button = &NodeAt(*root, "Button");
        RunFrames(1);
    }

    [[nodiscard]] int Clicks() const { return button->Require<CountingButton>().clicks; }
    Callback<> Append(char letter) {
        return [this, letter] { called += letter; };
    }

    Node* root = nullptr;
    // Must not be followed once a test has called DestroyNow on it.
    Node* button = nullptr;
    std::string called;
};

TEST_F(UIBehavioursTest, AButtonThatShrinksUnderTheFingerStillClicksAtItsEdge) {
    auto& detector = button->Require<UITouchDetector>();
    detector.OnTouchUpDetected = Append('u');
    UIExtensions::AddEvent(detector, PointerEventKind::Down, [&](const PointerEvent&) { called += 'd'; });
    UIExtensions::AddEvent(*button, PointerEventKind::Down, [&](const PointerEvent&) { called += 'e'; });

    // The button's edge is 50 from its middle, but only 25 once it has shrunk to half, so the
    // finger at 45 is then outside.
    Press(MIDDLE + 45.0F);
    EXPECT_TRUE(detector.IsHoldDown());
    EXPECT_EQ(button->LocalScale(), Vec3(0.5F));
    Release();
    EXPECT_FALSE(detector.IsHoldDown());
    EXPECT_EQ(button->LocalScale(), Vec3(1));
    EXPECT_EQ(called, "deu");
    EXPECT_EQ(Clicks(), 1);

    // A button that cannot be used neither shrinks nor counts the click.
    button->Require<Button>().SetInteractable(false);
    Press(MIDDLE);
    EXPECT_EQ(button->LocalScale(), Vec3(1));
    Release();
    EXPECT_EQ(Clicks(), 1);
}

TEST_F(UIBehavioursTest, ASimulatedClickComesOnTheSecondTickAndThenLetsGo) {
    UIExtensions::ClickButton(button->Require<Button>());
    RunFrames(1);
    EXPECT_EQ(Clicks(), 0);
    RunFrames(1);
    EXPECT_EQ(Clicks(), 1);
    // The selection outlasts the click: it is still there after 0.15 s and gone by 0.25 s.
    RunSeconds(0.15F);
    EXPECT_EQ(Service<WidgetSystem>().Selection(), button);
    RunSeconds(0.1F);
    EXPECT_EQ(Service<WidgetSystem>().Selection(), nullptr);
}

TEST_F(UIBehavioursTest, APopOvershootsAndANewCallCutsTheOldOneShort) {
    UIScaleAnimation pop(*button);
    // Advances in frames of 0.01 s; with 0 it reads the scale as it stands.
    const auto scaleAfter = [&](int hundredths) {
        RunFrames(hundredths, 0.01F);
        return button->LocalScale().x;
    };
    pop.Show(1.1F, 0.5F, 0, false, Append('a'));
    EXPECT_GT(scaleAfter(16), 0.9F);
    pop.Show(1.1F, 0.5F, 0, false, Append('b'));
    // The new call starts from 0 again instead of going on from above 0.9.
    EXPECT_EQ(scaleAfter(0), 0);
    // The peak of 1.1 lies 0.32 s into the half second, after which the scale settles at 1. Hide
    // runs the same way back: 1.1 at 0.18 s, still above 0.9 at 0.34 s, then 0.
    EXPECT_NEAR(scaleAfter(32), 1.1F, 0.001);
    EXPECT_EQ(scaleAfter(20), 1);

    pop.Hide(1.1F, 0.5F, 0, false, Append('c'));
    EXPECT_NEAR(scaleAfter(18), 1.1F, 0.001);
    EXPECT_GT(scaleAfter(16), 0.9F);
    EXPECT_EQ(scaleAfter(18), 0);

    pop.Show(1.1F, 0.5F, 0, true, Append('d'));
    EXPECT_EQ(scaleAfter(0), 1);
    button->DestroyNow();
    pop.Hide(1.1F, 0.5F, 0, false, Append('e'));
    // a is missing because its Show was cut short. e comes although the node is gone, so a caller
    // waiting for the end is not left hanging.
    EXPECT_EQ(called, "bcde");
}

TEST_F(UIBehavioursTest, AFadeRunsWhileTimeStandsStill) {
    GameClock().SetTimeScale(0);
    UIFadeAnimation fade(*button);
    fade.Show(1, 0, false, Append('a'));
    RunSeconds(0.25F);
    EXPECT_NEAR(button->Require<CanvasGroup>().alpha, 0.25F, 0.001);
    fade.Hide(1, 0, false, Append('b'));
    RunSeconds(0.25F);
    // Hide starts from full alpha, not from the 0.25 reached so far: a quarter of its second
    // leaves 0.75.
    EXPECT_NEAR(button->Require<CanvasGroup>().alpha, 0.75F, 0.001);
    RunSeconds(1);

    button->DestroyNow();
    fade.Show(1, 0, false, Append('c'));
    EXPECT_EQ(called, "bc");
    EXPECT_THAT(log.TakeErrors(), ::testing::ElementsAre(::testing::StartsWith("CanvasGroup value cannot be null.")));
}

TEST_F(UIBehavioursTest, FocusCentresAPointAsFarAsTheContentAllows) {
    auto& list = NodeAt(*root, "List").Require<ScrollView>();
    // The view is 400 wide and the content 1000, which leaves 600 to scroll. Centring 700 means
    // (700 - 200) / 600 = 5/6; 100 would need -100 and is held at 0, and 950 would need 750 and is
    // held at 1.
    for (const auto& [x, position] : {std::pair(700.0F, 5.0F / 6), std::pair(100.0F, 0.0F), std::pair(950.0F, 1.0F)}) {
        ScrollViewUtils::FocusAtPoint(list, {x, 0});
        EXPECT_NEAR(list.NormalizedPosition().x, position, 1e-4);
    }
    list.Content().SetSizeDelta({300, 100});
    // Content of 300 is narrower than the view, so there is nothing to scroll and the current
    // position comes back.
    EXPECT_EQ(ScrollViewUtils::CalculateFocusedScrollPosition(list, Vec2(0)), list.NormalizedPosition());
}

TEST_F(UIBehavioursTest, AnAnimatedFocusSlowsDownAndArrivesInUnscaledTime) {
    auto& list = NodeAt(*root, "List").Require<ScrollView>();
    Node& item = NodeAt(*root, "List/Items/Item");
    list.SetNormalizedPosition({});
    GameClock().SetTimeScale(0);
    list.StartRoutine(ScrollViewUtils::FocusOnItemCoroutine(&list, &item.Require<RectTransform>(), 4));
    RunFrames(3, 0.0625F);
    // After 0.1875 s the list has covered between 74 and 95 percent of its way to 5/6; after
    // 0.3125 s it has arrived.
    EXPECT_GE(list.NormalizedPosition().x, 0.74F * 5 / 6);
    EXPECT_LT(list.NormalizedPosition().x, 0.95F * 5 / 6);
    RunFrames(2, 0.0625F);
    EXPECT_NEAR(list.NormalizedPosition().x, 5.0F / 6, 1e-4);
}

TEST_F(UIBehavioursTest, TheOverlaySwallowsTapsWhileItIsShown) {
    Overlay::Init(root->Require<UISystem>());
    Overlay::Init(root->Require<UISystem>());
    // The second Init must not add another overlay: its image is the only one on this screen.
    ASSERT_EQ(root->GetDownwards<Image>().size(), 1);
    const auto& image = NodeAt(*root, "[TEMP OVERLAY]/Overlay Image").Require<Image>();
    Tap(MIDDLE);
    EXPECT_EQ(Clicks(), 1);

    Overlay::Show(0.3F, Append('a'));
    // Comes right after Show, before the fade of 0.3 s is over, and must already be swallowed.
    Tap(MIDDLE);
    RunSeconds(0.35F);
    EXPECT_EQ(image.GetColor(), BLACK);
    EXPECT_EQ(Clicks(), 1);

    Overlay::Hide(0.3F, Append('b'));
    RunSeconds(0.35F);
    Tap(MIDDLE);
    EXPECT_EQ(Clicks(), 2);
    EXPECT_EQ(called, "ab");

    Overlay::Clear();
    EXPECT_EQ(root->FindChild("[TEMP OVERLAY]"), nullptr);
    // Clear has taken the overlay away, so Show needs another Init first and throws without it.
    EXPECT_ANY_THROW(Overlay::Show(0.3F, {}));
}

} // namespace
} // namespace Tervallo::Testing
