/*
 * Checks the object pool and the shuffle bag on small pieces whose kind names their template.
 * Instances live under one container node, so its children show in order of creation what was
 * made, and their number shows whether a pool has grown. The bag draws templates by weight, once
 * each per cycle.
 */
#include "core/pool/ShuffleBag.h"

#include "engine/content/Settings.h"
#include "support/SceneTest.h"

#include <set>

namespace Tervallo::Testing {
namespace {

using Core::ObjectPool;

struct Piece : Component {
    void Declare(Settings& settings) override { settings.Required("kind", kind); }
    std::string kind;
};

class PoolTest : public SceneTest {
protected:
    PoolTest() {
        types.Add<Piece>();
        WriteContent(
            "pieces",
            R"({"a": {"Piece": {"kind": "a"}}, "b": {"Piece": {"kind": "b"}}, "c": {"Piece": {"kind": "c"}}})");
        // Away from the origin, so that a world position differs from one relative to the
        // container.
        container = &Spawn(R"({"position": [5, 0]})");
    }

    static Template<Piece> Prefab(const std::string& kind) {
        return Template<Piece>(Service<ContentLibrary>().GetBlueprint("pieces#" + kind));
    }
    [[nodiscard]] Piece* Child(std::size_t index) const { return container->Children()[index]->Get<Piece>(); }
    std::size_t InstanceCount() {
        // Destroyed nodes can stay among the children until the frame ends, so one frame runs
        // before they are counted.
        RunFrames(1);
        return container->Children().size();
    }
    static std::string DrawKinds(ShuffleBag<Piece>& bag, int count) {
        std::string kinds;
        while (count-- > 0) {
            Piece& piece = *bag.Draw();
            kinds += piece.kind;
            // Each piece goes back before the next draw, so one instance per template is enough
            // for any number of draws.
            bag.ReturnToPool(piece);
        }
        return kinds;
    }

    Handle<Node> container;
};

TEST_F(PoolTest, HandsOutTheLongestIdleAndGrowsOnlyWhenDry) {
    ObjectPool<Piece> pool(Prefab("a"), 2, container);
    Piece& first = pool.Get();
    EXPECT_TRUE(first.GetNode().IsActive());
    EXPECT_FALSE(Child(1)->GetNode().IsActive());

    pool.Return(first);
    pool.Return(first); // Must not be queued twice.
    // Child 1 has never been out and so has been idle longer than the piece just returned. After
    // both are out again, the next Get has to make child 2.
    EXPECT_EQ(&pool.Get(), Child(1));
    EXPECT_EQ(&pool.Get(), &first);
    EXPECT_EQ(InstanceCount(), 2U);
    const Piece& grown = pool.Get();
    EXPECT_EQ(&grown, Child(2));

    pool.ReturnAllToPool();
    EXPECT_FALSE(grown.GetNode().IsActive());
    // Child 1 was the first of the three to be handed out, and it is the first to come round
    // again.
    EXPECT_EQ(&pool.Get(), Child(1));
}

TEST_F(PoolTest, ReturnedInstanceKeepsItsPlaceInTheWorldUnderTheContainer) {
    ObjectPool<Piece> pool(Prefab("a"), 1, container);
    Piece& piece = pool.Get();
    piece.GetNode().SetParent(nullptr);
    piece.GetNode().SetPosition({1, 2, 3});
    pool.Return(piece);
    EXPECT_EQ(piece.GetNode().Parent(), container.Get());
    // The container is at x 5, so keeping world x at 1 means a local x of -4.
    EXPECT_EQ(piece.GetNode().Position(), Vec3(1, 2, 3));
}

TEST_F(PoolTest, ReusingPoolTakesBackItsOldestInsteadOfGrowing) {
    ObjectPool<Piece> pool(Prefab("a"), 2, container, true);
    // Once 0 and 1 are both out, the third call takes back 0, which has been out the longest.
    for (const std::size_t expected : {0U, 1U, 0U, 1U}) {
        EXPECT_EQ(&pool.Get(), Child(expected));
    }
    EXPECT_EQ(InstanceCount(), 2U);
}

TEST_F(PoolTest, DestroyedInstancesAreNeverHandedOut) {
    ObjectPool<Piece> pool(Prefab("a"), 3, container);
    Piece& released = *Child(0);
    pool.Return(released, true);
    EXPECT_FALSE(pool.BelongsToPool(released));
    // No frame has run since the release, so the released piece still holds index 0 and the third
    // instance is still at 2.
    const Piece* survivor = Child(2);
    Child(1)->GetNode().DestroyNow();
    EXPECT_EQ(&pool.Get(), survivor);

    pool.DestroyAllInstances();
    EXPECT_EQ(InstanceCount(), 0U);
    EXPECT_TRUE(pool.BelongsToPool(pool.Get()));
}

TEST_F(PoolTest, BagGivesEachTemplateOnceACycleInEveryOrder) {
    ShuffleBag<Piece> bag(3, container);
    EXPECT_EQ(bag.Draw(), nullptr);
    for (const char* kind : {"a", "b", "c"}) {
        EXPECT_TRUE(bag.AddItem(Prefab(kind), 1, 1));
    }
    EXPECT_FALSE(bag.AddItem(Prefab("a"), 1, 1));

    std::set<std::string> orders;
    for (int cycle = 0; cycle < 100; ++cycle) {
        orders.insert(DrawKinds(bag, 3));
    }
    // Every string contains each letter once, so no template was repeated or left out within a
    // cycle.
    EXPECT_THAT(orders, testing::ElementsAre("abc", "acb", "bac", "bca", "cab", "cba"));
    EXPECT_EQ(InstanceCount(), 3U);
    bag.ReleaseAll();
    EXPECT_EQ(InstanceCount(), 0U);
}

TEST_F(PoolTest, BagFollowsWeightsAndTakesNewcomersInAtTheRefill) {
    ShuffleBag<Piece> bag(1, container);
    bag.AddItem(Prefab("a"), 0, 1);
    bag.AddItem(Prefab("b"), 1, 1);
    EXPECT_EQ(DrawKinds(bag, 1), "b");
    bag.AddItem(Prefab("c"), 1e9F, 1);
    // The open cycle still has a, which comes first despite its weight of 0. After the refill the
    // huge weight puts c in front, then b goes before a, since weight 0 is drawn only when nothing
    // else is left.
    EXPECT_EQ(DrawKinds(bag, 4), "acba");
    bag.ReleaseItem(Prefab("c"));
    EXPECT_EQ(DrawKinds(bag, 2), "ba");
    EXPECT_EQ(InstanceCount(), 2U);
}

} // namespace
} // namespace Tervallo::Testing
