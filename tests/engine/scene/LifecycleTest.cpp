/*
 * Checks in which order nodes and components get their callbacks, and how routines, the clock and
 * poses behave around them. A Probe appends each callback to s_calls and then runs the reaction
 * stored under the same text in s_reactions, so a test can switch off, throw or destroy from
 * inside a callback. Both containers are shared by the whole file, and the Lifecycle fixture
 * empties them after each test.
 */
#include "support/SceneTest.h"

#include "engine/content/Settings.h"

namespace Tervallo::Testing {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

std::vector<std::string> s_calls;
std::map<std::string, std::function<void(Component&)>> s_reactions;

/// Records its callbacks as "Node.callback", and runs whatever the test has hung on them.
class Probe final : public Component {
    void Declare(Settings& settings) override { settings.Optional("order", m_order); }
    [[nodiscard]] int ExecutionOrder() const override { return m_order; }
    void OnCreate() override { Record("create"); }
    void OnEnable() override { Record("enable"); }
    void OnStart() override { Record("start"); }
    void OnFrame(float /*deltaTime*/) override { Record("frame"); }
    void OnDisable() override { Record("disable"); }
    void OnQuit() override { Record("quit"); }
    void OnDestroy() override { Record("destroy"); }

    // The call is recorded before its reaction runs, so callbacks that the reaction sets off come
    // later in the list.
    void Record(const char* callback) {
        s_calls.push_back(GetNode().Name() + "." + callback);
        if (const auto reaction = s_reactions.find(s_calls.back()); reaction != s_reactions.end()) {
            reaction->second(*this);
        }
    }

    int m_order = 0;
};

class Lifecycle : public SceneTest {
protected:
    Lifecycle() { types.Add<Probe>(); }
    // Reactions go first: some hold references to locals of the finished test body, and Quit can
    // still run callbacks. The record is cleared last because Quit adds to it.
    ~Lifecycle() override {
        s_reactions.clear();
        Quit();
        s_calls.clear();
    }

    // B is declared second, but its order of -1 puts it before A, which has the default 0. Tree
    // order and execution order can thus be told apart.
    Node& SpawnPair() { return Spawn(R"({"children": {"A": {"Probe": {}}, "B": {"Probe": {"order": -1}}}})"); }
    static std::vector<std::string> TakeCalls() { return std::exchange(s_calls, {}); }
    static Node& Sibling(const Component& component, const char* name) {
        return NodeAt(*component.GetNode().Parent(), name);
    }
};

TEST_F(Lifecycle, CreationRunsByOrderEvenForWhatAnEarlierStepSwitchedOff) {
    s_reactions["B.create"] = [](Component& b) { Sibling(b, "A").SetActive(false); };
    Node& root = SpawnPair();
    RunFrames(1);
    // A is created although B has just switched it off, but its enable, start and frame wait until
    // it is switched on below.
    EXPECT_THAT(TakeCalls(), ElementsAre("B.create", "A.create", "B.enable", "B.start", "B.frame"));

    NodeAt(root, "A").SetActive(true);
    RunFrames(1);
    EXPECT_THAT(TakeCalls(), ElementsAre("A.enable", "A.start", "B.frame", "A.frame"));
}

TEST_F(Lifecycle, AComponentThatDisablesItselfAtCreationNeverRuns) {
    s_reactions["Test.create"] = [](Component& self) { self.SetEnabled(false); };
    Spawn(R"({"Probe": {}, "children": {"Off": {"active": false, "Probe": {}}}})");
    RunFrames(2);
    Quit();
    EXPECT_THAT(TakeCalls(), ElementsAre("Test.create", "Test.quit", "Test.destroy"));
}

TEST_F(Lifecycle, SwitchingOffAndOnWithinAFrameDoesNotDoubleTheCallbacks) {
    Node& node = Spawn(R"({"Probe": {}})");
    RunFrames(1);
    node.SetActive(false);
    node.SetActive(true);
    // Drops whatever the two switches recorded at once. What counts is the next frame: one frame
    // call, and no second start.
    TakeCalls();
    RunFrames(1);
    EXPECT_THAT(TakeCalls(), ElementsAre("Test.frame"));
}

TEST_F(Lifecycle, AnErrorIsLoggedAndTheFrameGoesOn) {
    // B runs before A, so A.frame as the last call proves that the frame went on past the
    // exception.
    s_reactions["B.frame"] = [](Component&) { throw std::runtime_error("flat tyre"); };
    SpawnPair();
    RunFrames(1);
    const std::vector<std::string> calls = TakeCalls();
    ASSERT_THAT(calls, Not(IsEmpty()));
    EXPECT_EQ(calls.back(), "A.frame");
    EXPECT_THAT(log.TakeErrors(), ElementsAre("flat tyre"));
}

TEST_F(Lifecycle, ACallbackMayDestroyItsOwnTreeAtOnce) {
    const Handle<Node> root = &SpawnPair();
    RunFrames(1);
    TakeCalls();
    s_reactions["B.frame"] = [&](Component&) { root->DestroyNow(); };
    RunFrames(2);
    EXPECT_THAT(TakeCalls(), ElementsAre("B.frame", "B.disable", "B.destroy", "A.disable", "A.destroy"));
    EXPECT_FALSE(root);
    EXPECT_EQ(Scene::Current().NodeCount(), 0);
}

TEST_F(Lifecycle, AtTheQuitEveryHookRunsBeforeAnythingIsFreed) {
    Node& root = SpawnPair();
    const Handle<Node> b = &NodeAt(root, "B");
    // By now B has had its own OnDestroy, yet the handle must still lead to a live node. The
    // second Destroy must not repeat B's callbacks either.
    s_reactions["A.destroy"] = [&](Component&) { b->Destroy(); };
    TakeCalls();
    Quit();
    EXPECT_THAT(TakeCalls(), ElementsAre("A.quit", "B.quit", "B.disable", "B.destroy", "A.disable", "A.destroy"));
    EXPECT_FALSE(b);
}

Routine Inner() {
    s_calls.emplace_back("inner");
    co_await Wait{};
}

// The handle is taken by value, so the coroutine keeps its own copy while it is suspended.
Routine Outer(Handle<Node> node) {
    co_await Wait{0.5F};
    co_await Inner();
    node->SetActive(false);
    s_calls.emplace_back("switched off");
    co_await Wait{};
    s_calls.emplace_back("too late");
}

TEST_F(Lifecycle, ARoutineWaitsInScaledTimeAndEndsWithItsNode) {
    Node& node = Spawn("{}");
    GameClock().SetTimeScale(2);
    node.Add<Component>().StartRoutine(Outer(&node));
    RunFrames(3, 0.1F);
    EXPECT_THAT(TakeCalls(), IsEmpty());
    // Four frames of 0.1 make only 0.4 unscaled, short of the 0.5 that Outer waits for; the time
    // scale of 2 is what lets it go on here.
    RunFrames(1, 0.1F);
    EXPECT_THAT(TakeCalls(), ElementsAre("inner"));
    RunFrames(5, 0.1F);
    EXPECT_THAT(TakeCalls(), ElementsAre("switched off"));
}

TEST_F(Lifecycle, AStallCountsAsOneShortFrame) {
    RunFrames(1, 30);
    EXPECT_FLOAT_EQ(GameClock().Delta(), Clock::LONGEST_FRAME);
}

TEST_F(Lifecycle, ANewParentLeavesTheWorldPoseAlone) {
    Node& root = Spawn(R"({"children": {
        "Old": {"position": [1, 2], "rotation": 90, "scale": 2, "children": {"Child": {"position": [1, 0]}}},
        "New": {"position": [-5, 0, 3], "rotation": [0, 30, 10], "scale": 0.5}}})");
    Node& child = NodeAt(root, "Old/Child");
    child.SetParent(&NodeAt(root, "New"));
    // Old doubles the child's (1, 0) to (2, 0), turns it by 90 degrees to (0, 2) and moves it by
    // (1, 2), which gives (1, 4). The child's own x axis ends twice as far out, at (1, 6).
    EXPECT_NEAR(glm::distance(child.Position(), Vec3(1, 4, 0)), 0, 1e-4);
    EXPECT_NEAR(glm::distance(child.ToWorld(AXIS_X), Vec3(1, 6, 0)), 0, 1e-4);

    root.Translate({10, 0, 0});
    EXPECT_NEAR(child.Position().x, 11, 1e-4);
    // The child is below the root, so this would close a cycle.
    EXPECT_THROW(root.SetParent(&child), std::logic_error);
}

} // namespace
} // namespace Tervallo::Testing
