/*
 * Checks how background pieces are laid out, recycled and chosen by colour scheme. Load spawns a
 * set A of four pieces and a set B of two, and the tests read the x positions of the active ones
 * through Shown. Pieces stand 100 apart from -200 on, and a late update moves at most one of them.
 */
#include "course/BackgroundFactory.h"

#include "course/CourseTest.h"

namespace Tervallo::Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;

class BackgroundFactoryTest : public CourseTest {
protected:
    Game::Level::BackgroundFactory& Load(bool in_isShuffled) {
        m_root = &Spawn(fmt::format(R"({{
            "BackgroundFactory": {{"useRandomSequence": {}, "backgroundSectionsEnvironment1": ["A*"], "backgroundSections": ["B*"]}},
            "children": {{"A": {{"copies": [{{}}, {{}}, {{}}, {{}}]}}, "B": {{"copies": [{{}}, {{}}]}}}}
        }})",
                                    in_isShuffled));
        auto& factory = m_root->Require<Game::Level::BackgroundFactory>();
        factory.Initialize(Mode());
        factory.OnLoadGameMode();
        return factory;
    }

    /// Where the shown pieces of a set are, in the authored order.
    std::vector<float> Shown(char in_set) const {
        std::vector<float> xs;
        for (const auto& piece : m_root->Children()) {
            if (piece->IsActive() && piece->Name().starts_with(in_set)) {
                xs.push_back(piece->Position().x);
            }
        }
        return xs;
    }

private:
    Handle<Node> m_root;
};

TEST_F(BackgroundFactoryTest, MovesTheHindmostPieceAheadOneAtATime) {
    auto& factory = Load(false);
    factory.OnManagedLateUpdate({0, 0, 0});
    EXPECT_THAT(Shown('A'), ElementsAre(-200, -100, 0, 100));
    // Several pieces are far behind 500, yet only the one at -200 moves, to 100 + 100 = 200.
    factory.OnManagedLateUpdate({500, 0, 0});
    EXPECT_THAT(Shown('A'), ElementsAre(200, -100, 0, 100));
    factory.RelocateToOrigin({-150, 0, 0});
    // The shift has put the pieces at 50, -250, -150 and -50. The second is 201 behind and goes to
    // 50 + 100 = 150; a distance of exactly 200, as in the first update, moves nothing.
    factory.OnManagedLateUpdate({-49, 0, 0});
    EXPECT_THAT(Shown('A'), ElementsAre(50, 150, -150, -50));
}

TEST_F(BackgroundFactoryTest, TheColourSchemePicksTheSet) {
    auto& factory = Load(true);
    EXPECT_THAT(Shown('A'), UnorderedElementsAre(-200, -100, 0, 100));
    EXPECT_THAT(Shown('B'), IsEmpty());
    Mode().environment = 2;
    // The new environment is taken up by the reload, which also lines set B up from -200 again.
    factory.OnReloadGameMode();
    EXPECT_THAT(Shown('A'), IsEmpty());
    EXPECT_THAT(Shown('B'), UnorderedElementsAre(-200, -100));
}

} // namespace
} // namespace Tervallo::Testing
