/*
 * Runs the tween engine in a scene at sixteen ticks a second and compares the letters that its
 * callbacks leave behind. Say makes a callback that appends one letter to transcript; Tick runs
 * frames, then returns the letters and clears them, so a short string shows which callbacks ran,
 * in what order and by which tick. Where values matter, a test collects them or reads them off the
 * widget. The callbacks capture the fixture or a test's locals, so these must still exist when a
 * tween calls back.
 */
#include "core/tween/CoreTween.h"

#include "core/tween/SimpleBounce.h"
#include "core/tween/TweenCases.h"
#include "core/tween/TweenExtensions.h"
#include "engine/content/Settings.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Graphic.h"
#include "engine/widgets/RectTransform.h"
#include "support/SceneTest.h"

namespace Tervallo::Testing {
namespace {

using namespace Core::Tween;
using testing::ElementsAre;

struct Bouncer : Component {
    void Declare(Settings& settings) override { settings.Required("bounce", bounce); }
    // Ties the bounce to its node before a test can call Bounce.
    void OnCreate() override { bounce.Init(GetNode()); }
    SimpleBounce bounce;
};

class TweenTest : public SceneTest {
protected:
    /// A power of two, so that sums of ticks are exact.
    static constexpr float TICK = 0.0625F;

    TweenTest() {
        // Registered before a test spawns a node that names it.
        types.Add<Bouncer>();
        Spawn(R"({"CoreSystemsInitializer": {"coreSystems": ["."]}, "CoreTween": {}})");
    }

    Core::SimpleCallback Say(char letter) {
        return [this, letter] { transcript += letter; };
    }
    /// What has been said since the last call, after that many more ticks.
    std::string Tick(int count = 1) {
        RunFrames(count, TICK);
        return std::exchange(transcript, {});
    }
    Node& SpawnWidget() { return Spawn(R"({"RectTransform": {"position": [10, 0]}, "Image": {}, "CanvasGroup": {}})"); }

    std::string transcript;
};

TEST_F(TweenTest, DelayedCallsComeOnTimeInOrderUnlessKilled) {
    // A delay of 0 calls back at once and starts no tween, hence the empty handle. Tick(0) runs no
    // frame and just collects the letter.
    EXPECT_FALSE(CoreTween::DelayedCall(0, Say('0')));
    EXPECT_EQ(Tick(0), "0");

    const TweenHandle first = CoreTween::DelayedCall(2 * TICK, Say('a'));
    const TweenHandle killed = CoreTween::DelayedCall(2 * TICK, Say('x'));
    CoreTween::DelayedCall(2 * TICK, Say('b'))->OnComplete(Say('c'));
    EXPECT_TRUE(KillActive(killed));
    EXPECT_EQ(Tick(), "");
    EXPECT_EQ(Tick(), "abc");
    EXPECT_EQ(Tick(4), "");
    EXPECT_FALSE(KillActive(first));
    // A finished timer has given up its slot, which -1 stands for.
    EXPECT_EQ(first->ActiveID(), -1);
}

TEST_F(TweenTest, StoppedTimeHoldsOnlyScaledTweens) {
    CoreTween::DelayedCall(TICK, Say('s'));
    // Scaled unless told otherwise, so it waits for time to move again, just as the first call
    // does.
    CoreTween::NextFrame(Say('n'));
    CoreTween::DelayedCall(TICK, Say('u'), true);
    GameClock().SetTimeScale(0);
    EXPECT_EQ(Tick(3), "u");
    GameClock().SetTimeScale(1);
    EXPECT_EQ(Tick(), "sn");
}

TEST_F(TweenTest, PhasesRunInOrderAndATweenStartedInAPassJoinsIt) {
    // Made first but heard last, while the FixedUpdate call below is made last and heard first:
    // the phase decides, not the order of creation.
    CoreTween::NextFrame(Say('l'), 0, false, UpdateMethod::LateUpdate);
    CoreTween::NextFrame(Say('2'), 1);
    CoreTween::NextFrame([this] {
        for (int count = 0; count < 400; ++count) { // More than the holder has room for.
            CoreTween::NextFrame({});
        }
        // Started in the middle of the pass, after the holder has had to grow, and still called in
        // the same tick.
        CoreTween::NextFrame(Say('j'));
    });
    CoreTween::NextFrame(Say('f'), 0, false, UpdateMethod::FixedUpdate);
    EXPECT_EQ(Tick(), "fjl");
    EXPECT_EQ(Tick(), "2");
}

TEST_F(TweenTest, DelayDropsItsOvershootAndTheResultIsExact) {
    std::vector<float> values;
    // The delay of 1.5 ticks ends in the second tick, and the half tick left over is dropped. The
    // next ticks bring progress 0.4, 0.8 and 1.2, so 14, 18 and 22, and then the exact end value
    // 20. The mark at 0.5 is passed on the way to 0.8; the one at 0.9 falls into the completing
    // step and is not called.
    CoreTween::DoFloat(
        10, 20, 2.5F * TICK, [&](float value) { values.push_back(value); }, 1.5F * TICK)
        .OnTimeReached(0.5F, Say('h'))
        .OnTimeReached(0.9F, Say('x'));
    Tick(2);
    EXPECT_THAT(values, testing::IsEmpty());
    EXPECT_EQ(Tick(5), "h");
    EXPECT_THAT(values, ElementsAre(testing::FloatEq(14), testing::FloatEq(18), testing::FloatEq(22), 20));
}

TEST_F(TweenTest, NoDurationCompletesEvenWhenNoTimePasses) {
    Color shown;
    CoreTween::DoColor(WHITE, BLACK, 0, [&](Color color) { shown = color; }).OnComplete(Say('d'));
    // A frame of no length on a tween of no length: plain division would make the progress 0 / 0.
    RunFrames(1, 0);
    EXPECT_EQ(transcript, "d");
    EXPECT_EQ(shown, BLACK);
}

TEST_F(TweenTest, NegativeDurationRunsTheProgressBackAndNeverCompletes) {
    std::vector<float> values;
    CoreTween::DoFloat(10, 20, -4 * TICK, [&](float value) { values.push_back(value); }).OnComplete(Say('x'));
    EXPECT_EQ(Tick(3), "");
    // Progress is -0.25, -0.5 and -0.75, moving away from 1: 10 - 0.25 · 10 = 7.5 and so on.
    EXPECT_THAT(values, ElementsAre(7.5F, 5, 2.5F));
}

TEST_F(TweenTest, HolderWideOperationsReachTweensBehindAFinishedOne) {
    CoreTween::DelayedCall(TICK, Say('a'));
    CoreTween::DelayedCall(2 * TICK, Say('b'));
    CoreTween::DelayedCall(3 * TICK, Say('x'));
    EXPECT_EQ(Tick(), "a");
    CoreTween::PauseAll();
    EXPECT_EQ(Tick(5), "");
    CoreTween::ResumeAll();
    // b had one of its two ticks behind it before the pause, and the five paused ticks did not
    // count, so one more completes it.
    EXPECT_EQ(Tick(), "b");
    CoreTween::RemoveAll();
    EXPECT_EQ(Tick(5), "");
}

TEST_F(TweenTest, SurvivorsCloseUpInOrderAndCanStillBeKilled) {
    std::vector<TweenHandle> timers;
    for (const char letter : {'a', 'b', 'c', 'd', 'e'}) {
        timers.push_back(CoreTween::DelayedCall(3 * TICK, Say(letter)));
    }
    KillActive(std::array{timers[1], timers[3]});
    Tick();
    // Started a tick later with a tick less to run, so f falls due together with a, c and e.
    timers.push_back(CoreTween::DelayedCall(2 * TICK, Say('f')));
    std::vector<int> slots;
    for (const TweenHandle& timer : timers) {
        slots.push_back(timer->ActiveID());
    }
    // The killed ones show -1; the others have moved up without changing places, and f comes after
    // them.
    EXPECT_THAT(slots, ElementsAre(0, -1, 1, -1, 2, 3));

    KillActive(timers[2]);
    // Kills a timer that is just completing. That g is still called afterwards shows the holder
    // has kept its order.
    timers[0]->OnComplete([&] { timers[0]->Kill(); });
    EXPECT_EQ(Tick(2), "aef");
    CoreTween::NextFrame(Say('g'));
    EXPECT_EQ(Tick(), "g");
}

TEST_F(TweenTest, FailingCallbackIsLoggedOnceAndStopsNoOtherTween) {
    // One error in three ticks means that the tween is not run again after its callback has
    // thrown.
    CoreTween::DoWaitForCondition([](TweenCase&) { throw std::runtime_error("cracked"); });
    CoreTween::DoWaitForCondition([](TweenCase& tween) { tween.Complete(); }).OnComplete(Say('a'));
    EXPECT_EQ(Tick(3), "a");
    EXPECT_THAT(log.TakeErrors(), ElementsAre("cracked"));
}

TEST_F(TweenTest, CollectionReportsWhenAllThatItCapturedAreComplete) {
    const auto collection = CoreTween::BeginTweenCaseCollection();
    CoreTween::DelayedCall(TICK, Say('a'));
    CoreTween::DelayedCall(100, Say('b'))->SetDelay(100);
    CoreTween::EndTweenCaseCollection();
    CoreTween::DelayedCall(100, Say('x'));
    collection->OnComplete(Say('!'));

    EXPECT_EQ(Tick(2), "a");
    // Brings b to its end despite a delay of 100 seconds; x was made after the capture had ended
    // and stays silent.
    collection->Complete();
    EXPECT_EQ(Tick(), "b!");
    EXPECT_FALSE(KillActive(collection));
}

TEST_F(TweenTest, CollectionThatNobodyKeepsLastsAsLongAsItsTweens) {
    const auto collect = [this](TweenCase& tween) {
        // Adding to null makes a new collection. The local pointer goes when the lambda returns,
        // which leaves the tween to keep the collection alive.
        const auto collection = nullptr + tween;
        collection->OnComplete(Say('!'));
        return std::weak_ptr(collection);
    };
    const auto finished = collect(CoreTween::NextFrame(Say('a')));
    const auto killed = collect(CoreTween::NextFrame(Say('x')));
    // A kill calls neither x nor the collection's '!', but still lets go of the collection.
    EXPECT_TRUE(KillActive(killed.lock()));
    EXPECT_EQ(Tick(), "a!");
    EXPECT_TRUE(finished.expired() && killed.expired());
}

TEST_F(TweenTest, WidgetTweensStartFromWhereTheyWereMade) {
    Node& widget = SpawnWidget();
    auto& rectangle = widget.Require<RectTransform>();
    auto& graphic = widget.Require<Graphic>();
    // After one tick of delay and one of two ticks of movement, progress 0.5 is eased to 0.25: x =
    // 10 + 0.25 · 10 = 12.5, y = 2 and z = 1.
    DOAnchoredPosition(rectangle, Vec3(20, 8, 4), 2 * TICK, TICK).SetEasing(Ease::Type::QuadIn);
    DOFade(graphic, 0, 4 * TICK);
    // The curve is stretched over the tween: half way is time 1 of its 2, where it gives 0.25, so
    // alpha falls from 1 to 0.75.
    DOFade(widget.Require<CanvasGroup>(), 0, 4 * TICK).SetCurveEasing(Curve({{0, 0}, {2, 0.5F}}));
    // Too late to move the starting point. The black set next does stay, because a fade touches
    // only alpha.
    rectangle.SetAnchoredPosition({-100, 0});
    graphic.SetColor(BLACK);

    Tick(2);
    EXPECT_EQ(rectangle.AnchoredPosition(), Vec2(12.5F, 2));
    EXPECT_EQ(widget.LocalPosition().z, 1);
    EXPECT_EQ(graphic.GetColor(), BLACK.WithAlpha(0.5F));
    EXPECT_FLOAT_EQ(widget.Require<CanvasGroup>().alpha, 0.75F);
}

TEST_F(TweenTest, DestroyedTargetDropsItsTweensWithoutCallbacks) {
    Node& widget = SpawnWidget();
    const TweenHandle move =
        DOAnchoredPosition(widget.Require<RectTransform>(), Vec2(0), 2 * TICK).OnComplete(Say('x'));
    // Destroys the widget from inside one of its own tweens, while the pass is running.
    DOPushScale(widget, Vec3(2), Vec3(1), TICK, TICK).OnComplete(Say('y')).OnTimeReached(0.5F, [&] {
        widget.DestroyNow();
    });
    EXPECT_EQ(Tick(3), "");
    EXPECT_FALSE(ExistsAndActive(move));
}

TEST_F(TweenTest, PushScaleRunsItsTwoLegs) {
    Node& node = Spawn("{}");
    DOPushScale(node, Vec3(3), Vec3(2), 2 * TICK, 2 * TICK, Ease::Type::QuadIn, Ease::Type::Linear);
    // The first leg goes from 1 to 3, and QuadIn makes its middle 1 + 0.25 · 2 = 1.5; the second
    // goes evenly from 3 to 2.
    for (const float scale : {1.5F, 3.0F, 2.5F, 2.0F}) {
        Tick();
        EXPECT_EQ(node.LocalScale(), Vec3(scale));
    }
}

TEST_F(TweenTest, SecondBounceStartsOverAndSilencesTheFirst) {
    Node& node = Spawn(R"({"Bouncer": {"bounce": {"bounceDuration": 0.25, "bounceScaleY": [[0, 5], [1, 1]]}}})");
    SimpleBounce& bounce = node.Require<Bouncer>().bounce;
    bounce.Bounce(Say('x'));
    Tick(3);
    bounce.Bounce(Say('b'));
    Tick();
    // One tick of four into the new bounce: 5 - 0.25 · 4 = 4. Carried on from the first bounce, it
    // would already be over.
    EXPECT_EQ(node.LocalScale(), Vec3(1, 4, 1));
    EXPECT_EQ(Tick(3), "b");
}

TEST_F(TweenTest, TheGameEndsWithoutTellingItsTweensAndAHandleOutlivesIt) {
    const TweenHandle timer = CoreTween::DelayedCall(1, Say('x'));
    // Only its running timer keeps the collection, and the collection keeps the timer.
    const std::weak_ptr<TweenCaseCollection> collection = CoreTween::BeginTweenCaseCollection();
    CoreTween::DelayedCall(1, Say('y'));
    CoreTween::EndTweenCaseCollection();
    Quit();
    EXPECT_TRUE(collection.expired()) << "the game let go of a timer and what its callbacks hold";
    EXPECT_TRUE(timer->IsActive() && !timer->IsKilling()) << "its own record stays as the game left it";
    // Killing needs no running game, so a handle kept too long does no harm.
    EXPECT_TRUE(KillActive(timer));
    EXPECT_EQ(transcript, "");
}

} // namespace
} // namespace Tervallo::Testing
