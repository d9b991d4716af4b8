/*
 * Plays presses, moves, wheel turns and typed text into small screens written as JSON, then checks
 * which nodes hear them and what the widget system lists as reachable or visible. The fixture
 * supplies a shared kit of nodes and a listener that notes events as words in one list. Reading
 * that list empties it, so an expectation covers just the events since the last reading.
 */
#include "engine/widgets/Button.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/EventTrigger.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/ScrollView.h"
#include "support/WidgetTest.h"

namespace Tervallo::Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Key;

class PointerTest : public WidgetTest {
protected:
    PointerTest() {
        // A target is 100 by 100, so centred on MIDDLE it reaches 50 to each side, and the tests
        // use an offset of 60 to miss it. The button inherits the target's size and picture.
        WriteContent("kit", R"({
            "target": {"RectTransform": {"size": [100, 100]}, "Image": {"pointerTarget": true}},
            "button": {"from": "kit#target", "Button": {}}})");
    }

    // The text is put together when the listener is added, so "A" is later heard as "A down", "A
    // up" and "A click".
    void Listen(Node& node) {
        auto& trigger = node.Add<EventTrigger>();
        for (const auto& [kind, word] :
             {std::pair(PointerEventKind::Down, " down"), std::pair(PointerEventKind::Up, " up"),
              std::pair(PointerEventKind::Click, " click")}) {
            trigger.AddEntry(kind, [this, text = node.Name() + word](const PointerEvent&) { m_heard.push_back(text); });
        }
    }
    std::vector<std::string> Heard() { return std::exchange(m_heard, {}); }
    // The map is sorted by name, so expectations list the controls alphabetically and not in the
    // order of the screen.
    static std::map<std::string, Vec2i> Controls() { return Service<WidgetSystem>().ReachableControls(); }

    /// A window 200 high over five buttons of 100.
    ScrollView& SpawnList() {
        // The content hangs from the top edge of the list, so its anchored y is the distance
        // scrolled: 0 at the start and 500 - 200 = 300 at the end.
        Node& root = SpawnScreen(R"("List": {"RectTransform": {"size": [300, 200]}, "ScrollView": {"content": "Items"},
            "children": {"Items": {"RectTransform": {"anchor": [0.5, 1], "pivot": [0.5, 1], "size": [300, 500]},
                "GridLayout": {"columns": 1}, "children": {"Item": {"from": "kit#button",
                "ControlName": {"name": "item", "numbered": true}, "copies": [{}, {}, {}, {}, {}]}}}}})");
        RunFrames(1);
        return NodeAt(root, "List").Require<ScrollView>();
    }

private:
    std::vector<std::string> m_heard;
};

TEST_F(PointerTest, AClickIsAPressAndAReleaseOnOneListener) {
    Node& root = SpawnScreen(R"("A": {"RectTransform": {}, "children": {"Face": {"from": "kit#target"}}})");
    Listen(NodeAt(root, "A"));

    // A has no picture of its own. The tap lands on its child Face and is heard by the listener
    // above it.
    Tap(MIDDLE);
    EXPECT_THAT(Heard(), ElementsAre("A down", "A up", "A click"));

    // The node that took the press also hears the release outside it, but that makes no click. A
    // press that began outside gives it nothing, even if the release is inside.
    Press(MIDDLE);
    MoveTo(MIDDLE + 60.0F);
    Release();
    EXPECT_THAT(Heard(), ElementsAre("A down", "A up"));

    Press(MIDDLE + 60.0F);
    MoveTo(MIDDLE);
    Release();
    EXPECT_THAT(Heard(), IsEmpty());

    // A node switched off while it is held still gets its release, so it is not left pressed, but
    // no click follows.
    Press(MIDDLE);
    NodeAt(root, "A").SetActive(false);
    Release();
    EXPECT_THAT(Heard(), ElementsAre("A down", "A up"));
}

TEST_F(PointerTest, AListenerMayFailOrDestroyItsNode) {
    Node& root = SpawnScreen(R"("A": {"from": "kit#button"})");
    Node& node = NodeAt(root, "A");
    // The exception ends in the log, and the trigger on the same node still hears its click.
    node.Require<Button>().clicked.Connect(&root, [] { throw std::runtime_error("no"); });
    Listen(node);
    Tap(MIDDLE);
    EXPECT_THAT(log.TakeErrors(), ElementsAre("no"));
    EXPECT_THAT(Heard(), ElementsAre("A down", "A up", "A click"));

    // The node goes while its own trigger is handling the press. The first entry has noted "A
    // down" by then, and no release or click may reach the dead node. The reference must not be
    // used after this tap.
    node.Require<EventTrigger>().AddEntry(PointerEventKind::Down, [&](const PointerEvent&) { node.DestroyNow(); });
    Tap(MIDDLE);
    EXPECT_THAT(Heard(), ElementsAre("A down"));
}

TEST_F(PointerTest, TheForemostWidgetWithinReachTakesTheTap) {
    // Front comes after Back in the same place, so it takes the tap unless its keys prevent that.
    // Being invisible through alpha 0 does not, while a scale of 0 or a sorting order below Back's
    // does.
    const std::pair<const char*, const char*> cases[] = {{R"("active": true)", "Front"},
                                                         {R"("CanvasGroup": {"alpha": 0})", "Front"},
                                                         {R"("Canvas": {})", "Front"},
                                                         {R"("scale": [1, 1])", "Front"},
                                                         {R"("active": false)", "Back"},
                                                         {R"("scale": 0)", "Back"},
                                                         {R"("Image": {"pointerTarget": false})", "Back"},
                                                         {R"("CanvasGroup": {"blocksPointer": false})", "Back"},
                                                         {R"("Canvas": {"enabled": false})", "Back"},
                                                         {R"("Canvas": {"sortingOrder": -1})", "Back"},
                                                         {R"("Canvas": {}, "Raycaster": {"enabled": false})", "Back"}};
    for (const auto& [frontKeys, taker] : cases) {
        Node& root = SpawnScreen(
            fmt::format(R"("Back": {{"from": "kit#target"}}, "Front": {{"from": "kit#target", {}}})", frontKeys));
        Listen(NodeAt(root, "Back"));
        Listen(NodeAt(root, "Front"));
        Tap(MIDDLE);
        EXPECT_THAT(Heard(), ::testing::Contains(std::string(taker) + " click").Times(1)) << frontKeys;
        // Without this the next case would be played on top of this one's widgets.
        root.DestroyNow();
    }
}

TEST_F(PointerTest, ControlsAreListedWhereATapReallyReachesThem) {
    // Locked is left out because it is not interactable, Away because it lies off the screen.
    // Sticker spans -35 to 65 across the middle and hides the centre of Buy, which spans -50 to
    // 50, so a tap on Buy must land in the strip 15 wide at its left.
    Node& root = SpawnScreen(R"(
        "Pedal": {"RectTransform": {"anchor": [0.5, 0], "size": [200, 200]}, "ControlName": {"name": "pedal"}},
        "Locked": {"from": "kit#button", "position": [200, 0], "Button": {"interactable": false}, "ControlName": {"name": "locked"}},
        "Away": {"from": "kit#button", "position": [0, 2000], "ControlName": {"name": "away"}},
        "Buy": {"from": "kit#button", "ControlName": {"name": "buy"}},
        "Sticker": {"from": "kit#target", "position": [15, 0]},
        "Popup": {"from": "kit#button", "active": false, "RectTransform": {"stretch": true}, "ControlName": {"name": "close"}})");
    Listen(NodeAt(root, "Buy"));
    ASSERT_THAT(Controls(), ElementsAre(Key("buy"), Key("pedal")));
    // The pedal is centred on the lower edge, so just its upper half, from 0 to 100, is on the
    // screen. The point given is the middle of that half.
    EXPECT_EQ(Controls().at("pedal"), Vec2i(270, 50));
    Tap(Controls().at("buy"));
    EXPECT_THAT(Heard(), ElementsAre("Buy down", "Buy up", "Buy click"));

    // The popup is stretched over the whole screen, so it hides the other controls, the pedal
    // included.
    NodeAt(root, "Popup").SetActive(true);
    EXPECT_THAT(Controls(), ElementsAre(Key("close")));
}

TEST_F(PointerTest, ADragScrollsInsteadOfClickingAndCoastsToTheEnd) {
    ScrollView& list = SpawnList();
    Listen(NodeAt(list.GetNode(), "Items/Item2"));
    EXPECT_THAT(Controls(), ElementsAre(Key("item-0"), Key("item-1")));

    // A move of 10 is still a click. The point lies 80 below the middle, on the second button,
    // whose node is Item2 and whose control is item-1.
    Press(MIDDLE - Vec2(0, 80));
    MoveTo(MIDDLE - Vec2(0, 70));
    Release();
    EXPECT_THAT(Heard(), ElementsAre("Item2 down", "Item2 up", "Item2 click"));

    Press(MIDDLE - Vec2(0, 80));
    for (const float y : {-40.0F, 0.0F, 40.0F}) {
        MoveTo(MIDDLE + Vec2(0, y));
    }
    // The pointer has travelled 120 since the press and the content 100.
    EXPECT_NEAR(list.Content().AnchoredPosition().y, 100, 0.01);
    Release();
    EXPECT_THAT(Heard(), ElementsAre("Item2 down", "Item2 up"));

    // Nothing is held any more; the content covers the remaining 200 by its own momentum.
    RunSeconds(2);
    EXPECT_NEAR(list.NormalizedPosition().y, 0, 0.001);
    EXPECT_THAT(Controls(), ElementsAre(Key("item-3"), Key("item-4")));
}

TEST_F(PointerTest, AListSpringsBackAndTheWheelStopsAtItsEnds) {
    ScrollView& list = SpawnList();
    // The press is 140 from the middle, just inside the list's half width of 150. Dragging down at
    // the start pulls the content past its end, where it stays while held and returns on release.
    Press(MIDDLE + Vec2(140, 0));
    MoveTo(MIDDLE - Vec2(0, 400));
    RunSeconds(0.5F);
    EXPECT_GT(list.NormalizedPosition().y, 1.1F);
    Release();
    RunSeconds(1);
    EXPECT_NEAR(list.NormalizedPosition().y, 1, 0.001);

    // The drag left the pointer 400 below the middle, outside the list.
    MoveTo(MIDDLE);
    // One notch down scrolls 170. Nine more would go far beyond 300 and nine back far below 0, but
    // the wheel stops at the ends without overshooting.
    for (const auto& [notches, y] : {std::pair(-1.0F, 170), std::pair(-9.0F, 300), std::pair(9.0F, 0)}) {
        Service<Input>().TurnWheel(notches);
        RunSeconds(1);
        EXPECT_NEAR(list.Content().AnchoredPosition().y, y, 0.2);
    }
}

TEST_F(PointerTest, AFieldTakesTheKeyboardFromItsTapUntilTheNext) {
    Node& root = SpawnScreen(R"("Field": {"from": "kit#target",
        "InputField": {"label": "Text", "placeholder": "Hint", "characterLimit": 3}, "children": {
            "Text": {"RectTransform": {}, "Label": {}}, "Hint": {"RectTransform": {}, "Label": {"text": "<color=#FF0000>Name"}}}})");
    const auto type = [&](const char* text) {
        Service<Input>().TypeText(text);
        RunFrames(1);
        return Service<WidgetSystem>().VisibleLabels();
    };
    EXPECT_THAT(type("x"), ElementsAre("Name"));
    Tap(MIDDLE);
    // The limit of 3 counts characters, not bytes: "12ä" takes four bytes in UTF-8. Backspace
    // likewise removes the whole "ä".
    EXPECT_THAT(type("12ä4"), ElementsAre("12ä"));
    // Key alone would name the matcher brought in above.
    Service<Input>().PressKey(Engine::Key::Backspace);
    EXPECT_THAT(type(""), ElementsAre("12"));
    // A tap in the corner misses the field and takes the keyboard from it, so the 9 is dropped.
    Tap({5, 5});
    EXPECT_THAT(type("9"), ElementsAre("12"));
    EXPECT_EQ(NodeAt(root, "Field").Require<InputField>().Text(), "12");
}

TEST_F(PointerTest, OnlyLabelsThatCanBeSeenAreListed) {
    Spawn(R"({"Camera": {}, "position": [0, 0, -10]})");
    Spawn(R"({"Canvas": {"world": true}, "children": {"Sign": {"RectTransform": {}, "Label": {"text": "gate"},
        "copies": [[0, 0], [200, 0]]}}})");
    // Only the first copy can be read, since its veil is translucent. The others are, in order,
    // under an opaque lid, off the screen, scaled to nothing, faded out by their group, written in
    // a transparent colour, and switched off by label or by canvas.
    SpawnScreen(R"("Text": {"RectTransform": {}, "Label": {"text": "hidden"}, "copies": [
        {"Label": {"text": "a<br>b"}, "children": {"Veil": {"from": "kit#target", "Image": {"color": "#000000CC"}}}},
        {"position": [0, 200], "children": {"Lid": {"from": "kit#target"}}}, [0, 2000], {"scale": 0}, {"CanvasGroup": {"alpha": 0}},
        {"Label": {"color": "#FFFFFF00"}}, {"Label": {"enabled": false}}, {"Canvas": {"enabled": false}}]})");
    EXPECT_THAT(Service<WidgetSystem>().VisibleLabels(), ElementsAre("gate", "a\nb"));
}

} // namespace
} // namespace Tervallo::Testing
