/*
 * Covers the start order of core systems, the shuffle, and the helpers for enumerations and
 * identifiers. The start order is read from a string that the probe systems extend as they start.
 */
#include "core/AbstractCoreSystem.h"
#include "core/CoreExtensions.h"
#include "core/utils/EnumUtils.h"
#include "core/utils/UniqueIDUtils.h"
#include "support/SceneTest.h"

#include <set>

namespace Tervallo::Testing {
namespace {

using CoreSystemsTest = SceneTest;

std::string s_startOrder;

// Writes its name when initialized and a dot when created, so the string shows how the two phases
// interleave.
struct ProbeSystem : Core::AbstractCoreSystem {
    void Initialize() override { s_startOrder += GetNode().Name(); }
    [[nodiscard]] int ExecutionOrder() const override { return -5; }
    void OnCreate() override { s_startOrder += '.'; }
};

enum class World { Unknown = -1, Second = 102, First = 101 };
TERVALLO_ENUM_NAMES(World, Unknown, Second, First)

TEST_F(CoreSystemsTest, StartInTheListedOrderBeforeAnythingElseIsCreated) {
    types.Add<ProbeSystem>();
    s_startOrder.clear();
    Spawn(R"({"children": {"A": {"ProbeSystem": {}}, "B": {"ProbeSystem": {}},
                           "Initializer": {"CoreSystemsInitializer": {"coreSystems": ["B", "A"]}}}})");
    // B comes first because the list says so, although A is the first child. Both dots follow both
    // names, so no OnCreate ran between the initializations.
    EXPECT_EQ(s_startOrder, "BA..");
}

TEST_F(CoreSystemsTest, ShuffleReachesEveryOrder) {
    GetRuntime();
    std::set<std::vector<int>> orders;
    for (int round = 0; round < 100; ++round) {
        std::vector list{1, 2, 3};
        Core::Shuffle(list);
        orders.insert(list);
    }
    EXPECT_EQ(orders.size(), 6U);
}

TEST(ContentToolsTest, MembersAreOrderedAsUnsignedAndIdentifiersAreFresh) {
    using namespace Core::Utils::EnumUtils;
    // Read as unsigned, -1 becomes the largest value, so Unknown comes last.
    EXPECT_THAT(GetEnumArray<World>(), testing::ElementsAre(World::First, World::Second, World::Unknown));
    // World{} is 0, which no member has.
    EXPECT_FALSE(IsEnumValid(World{}));

    using Core::Inspector::UniqueIDUtils::GetUniqueID;
    EXPECT_THAT(GetUniqueID(), testing::MatchesRegex("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}"));
    EXPECT_NE(GetUniqueID(), GetUniqueID());
}

} // namespace
} // namespace Tervallo::Testing
