/*
 * Runs a piloted race frame by frame and checks that a background piece which jumps to the right
 * does so out of the picture. A shot of the render world supplies the solid items, and walking up
 * from each item's node finds the piece it belongs to. The pieces in view are taken both before
 * and after the frame, because a piece that has moved can no longer tell whether its old place was
 * visible.
 */
#include "course/BackgroundFactory.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shot.h"
#include "game/GameSystem.h"
#include "support/DriverTest.h"
#include "support/Existing.h"

#include <map>

namespace Tervallo::Testing {
namespace {

using Game::GameSystem;

class SceneryTest : public DriverTest {
protected:
    /// The pieces of the background whose landmarks are in the picture, in a window wider than a tablet.
    std::vector<const Node*> PiecesInView(const Node& background) {
        m_shot.Take(Service<RenderWorld>(), GameSystem::ActiveGameMode().Camera(), {800, 1000});
        std::vector<const Node*> pieces;
        for (const Shot::Item& item : m_shot.solid) {
            if (item.mesh->GetShading().ripples > 0) {
                continue; // The far water lies in the haze.
            }
            // A piece is a grandchild of the background, so the climb from a mesh passes through
            // it however deep the mesh sits.
            for (const Node* node = &item.mesh->GetNode(); node->Parent(); node = node->Parent()) {
                if (node->Parent()->Parent() == &background) {
                    pieces.push_back(node);
                }
            }
        }
        return pieces;
    }

private:
    Shot m_shot;
};

TEST_F(SceneryTest, NoPieceOfTheBackgroundIsSeenToLeaveOrToArrive) {
    options.sections = {1001};
    StartRace();
    Do("pilot on");
    const Node& background = Existing(Scene::Current().Find<Game::Level::BackgroundFactory>()).GetNode();
    ASSERT_FALSE(background.Children().empty());
    // The loop ends after six jumps, not after a number of frames; the frame limit only stops a
    // race in which nothing jumps.
    for (int moves = 0, frame = 0; moves < 6; ++frame) {
        ASSERT_LT(frame, 5000);
        std::map<const Node*, float> places;
        for (const auto& piece : background.Children().front()->Children()) {
            places[piece.get()] = piece->Position().x;
        }
        const std::vector<const Node*> seenBefore = PiecesInView(background);
        ASSERT_FALSE(seenBefore.empty());
        RunFrames(1);
        for (const auto& [piece, x] : places) {
            if (piece->Position().x > x) {
                ++moves;
                EXPECT_THAT(seenBefore, ::testing::Not(::testing::Contains(piece)));
                EXPECT_THAT(PiecesInView(background), ::testing::Not(::testing::Contains(piece)));
            }
        }
    }
}

} // namespace
} // namespace Tervallo::Testing
