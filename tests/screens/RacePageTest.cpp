/*
 * Checks the race page: how touches drive the car, how the score is shown, and how the word banner
 * crosses the screen. Scores and letters are handed straight to the game mode, so no test has to
 * drive to them. The banner is also compared, frame by frame, with a reference rectangle that gets
 * the same letters but builds its movement in a simpler way.
 */
#include "PagesTest.h"
#include "core/tween/TweenCases.h"
#include "core/ui/UISystem.h"
#include "engine/widgets/RectTransform.h"
#include "screens/common/WordMarkup.h"
#include "screens/gameover/UIGameOverPage.h"
#include "screens/race/UIGameRunPage.h"
#include "support/SceneTest.h"

namespace Tervallo::Testing {
namespace {

using namespace ::testing;

class RacePageTest : public PagesTest {
protected:
    double Speed() { return State()["car"]["vx"].AsNumber(); }
};

TEST_F(RacePageTest, AnyTouchBelowTheTopBarDrivesEvenOneThatSlidesIn) {
    StartRace();
    // The finger goes down inside the top bar, where it must not drive. It is then moved, not
    // lifted, to show that the same touch begins to drive once it leaves the bar.
    Do("down 400 30");
    RunFrames(40);
    EXPECT_NEAR(Speed(), 0, 0.1);

    Do("move 5 950");
    RunFrames(40);
    const double driven = Speed();
    EXPECT_GT(driven, 5);

    Do("up");
    RunFrames(30);
    // Only a loss of speed is asked for, as the car may still be rolling after 30 frames.
    EXPECT_LT(Speed(), driven);
}

TEST_F(RacePageTest, ShowsTheScoreAndStartsTheNextRaceFromZero) {
    StartRace();
    RunFrames(60);
    Mode().OnScoreTriggered(Game::ScoreTriggerInfo{1});
    EXPECT_THAT(Labels(), IsSupersetOf({"1", "BEST 0"}));

    Tap("quit");
    Tap("restart");
    StartRace();
    RunFrames(60);
    EXPECT_THAT(Labels(), IsSupersetOf({"0", "BEST 1"}));
}

TEST_F(RacePageTest, ACollectedLetterSendsTheWordAcrossTheScreen) {
    StartRace();
    EXPECT_THAT(Labels(), Not(Contains(WORD)));
    Mode().OnWordCharacterCollected({U'E'});
    // The crossing takes 32 + 40 + 32 = 104 frames. Frame 50 falls into the hold, and frame 110,
    // reached below, lies after the end.
    RunFrames(50);
    EXPECT_THAT(Labels(), Contains(WORD));
    RunFrames(60);
    EXPECT_THAT(Labels(), Not(Contains(WORD)));
}

TEST_F(RacePageTest, EveryShowSubscribesAnewAndTheHideEndsEverySubscription) {
    StartRace();
    auto& page = Find<Game::UI::UIGameRunPage>();
    // The page is already shown and subscribed, so a second show animation without a hide in
    // between gives one warning for each of its two events.
    page.PlayShowAnimation();
    EXPECT_THAT(log.TakeWarnings(), ElementsAre(HasSubstr("already registered for event OnUpdateUIScore"),
                                                HasSubstr("already registered for event WordCharacterCollect")));

    // If the hide left a subscription behind, the show after it would warn again. The score sent
    // below then proves that the new subscription works.
    Core::UI::UISystem::HidePage<Game::UI::UIGameRunPage>();
    Core::UI::UISystem::ShowPage<Game::UI::UIGameRunPage>();
    EXPECT_THAT(log.TakeWarnings(), IsEmpty());
    RunFrames(60);
    Mode().OnScoreTriggered(Game::ScoreTriggerInfo{1});
    EXPECT_THAT(Labels(), Contains("1"));
}

/// What befalls the race just before a frame.
enum class Act { Letter, Quit, Reload };

// Each act is paired with the number of the loop's frame before which it happens; acts on the same
// frame would run in the order listed.
struct BannerCase {
    const char* name;
    std::vector<std::pair<int, Act>> acts;
};

void PrintTo(const BannerCase& banner, std::ostream* stream) {
    *stream << banner.name;
}

/// The banner's sequence made the plain way, on a rectangle of its own: the way out is made when the way in ends.
void ReferenceBanner(const Handle<RectTransform>& in_rect, Vec2 in_rest) {
    using namespace Core::Tween;
    in_rect->GetNode().SetActive(false);
    in_rect->SetAnchoredPosition({-2000, in_rect->AnchoredPosition().y});
    in_rect->GetNode().SetActive(true);
    // Both values are captured by copy because the callbacks run long after this function has
    // returned. The last argument of the second tween, 1, is the delay that makes the hold.
    DOAnchoredPosition(*in_rect, in_rest, 0.8F).SetEasing(Ease::Type::SineInOut).OnComplete([in_rect, in_rest] {
        DOAnchoredPosition(*in_rect, Vec2{2000, in_rest.y}, 0.8F, 1)
            .SetEasing(Ease::Type::SineInOut)
            .OnComplete([in_rect] { in_rect->GetNode().SetActive(false); });
    });
}

class BannerTimingTest : public PagesTest, public WithParamInterface<BannerCase> {};

TEST_P(BannerTimingTest, MovesOnTheFramesOfAWayOutMadeWhenTheWayInEnds) {
    StartRace();
    auto& page = Find<Game::UI::UIGameRunPage>();
    const RectTransform& banner = NodeAt(page.GetNode(), "Container/SafeArea/WordBanner").Require<RectTransform>();
    // The resting place is read before the first letter, while the banner has not yet been moved.
    const Vec2 rest = banner.AnchoredPosition();
    const Handle<RectTransform> reference = &Scene::Current().CreateNode("ReferenceBanner").Add<RectTransform>();
    reference->SetAnchoredPosition(rest);
    // Hidden like the banner, so that the two agree before the first act too.
    reference->GetNode().SetActive(false);

    const std::u32string letters = U"EGG";
    std::size_t collected = 0;
    int shownFrames = 0;
    // The latest restart comes at frame 85 and its crossing ends near frame 189, so 240 frames see
    // every case through to the end.
    for (int frame = 0; frame < 240; ++frame) {
        for (const auto& [at, act] : GetParam().acts) {
            if (at != frame) {
                continue;
            }
            switch (act) {
            case Act::Letter:
                // Successive letter acts hand over E, G and G; at() would throw on a fourth.
                Mode().OnWordCharacterCollected({letters.at(collected++)});
                ReferenceBanner(reference, rest);
                break;
            case Act::Quit:
                page.OnClickQuitGameButton();
                break;
            case Act::Reload:
                ASSERT_THAT(Pages(), ElementsAre("RaceEnd"));
                Find<Game::UI::UIGameOverPage>().InterstitialCallback(false);
                break;
            }
        }
        RunFrames(1);
        ASSERT_EQ(banner.GetNode().IsActiveSelf(), reference->GetNode().IsActiveSelf()) << "in frame " << frame;
        // The positions must be exactly equal, without tolerance, and the first frame that differs
        // ends the test.
        ASSERT_EQ(banner.AnchoredPosition().x, reference->AnchoredPosition().x) << "in frame " << frame;
        shownFrames += banner.GetNode().IsActiveSelf() ? 1 : 0;
    }
    // Two rectangles that stay hidden would also agree, so the banner must really have been seen.
    // One full crossing lasts about 104 frames, which means that quitting or reloading may not cut
    // it short.
    EXPECT_GT(shownFrames, 100);
    EXPECT_FALSE(banner.GetNode().IsActiveSelf());
}

// At a time scale of 1.5, the way in and the way out take 32 frames each, and the hold 40.
// clang-format off
INSTANTIATE_TEST_SUITE_P(Letters, BannerTimingTest, Values(
    BannerCase{"one letter", {{0, Act::Letter}}},
    BannerCase{"a second during the way in", {{0, Act::Letter}, {15, Act::Letter}}},
    BannerCase{"a second during the hold", {{0, Act::Letter}, {50, Act::Letter}}},
    BannerCase{"a second during the way out", {{0, Act::Letter}, {85, Act::Letter}}},
    BannerCase{"three in quick turn", {{0, Act::Letter}, {3, Act::Letter}, {6, Act::Letter}}},
    BannerCase{"quit during the way in", {{0, Act::Letter}, {16, Act::Quit}}},
    BannerCase{"quit during the hold", {{0, Act::Letter}, {50, Act::Quit}}},
    BannerCase{"a reload after the quit", {{0, Act::Letter}, {16, Act::Quit}, {90, Act::Reload}}}),
    [](const TestParamInfo<BannerCase>& in_case) {
        // GoogleTest accepts only letters, digits and underscores in these names, so the spaces
        // have to go.
        std::string name = in_case.param.name;
        std::ranges::replace(name, ' ', '_');
        return name;
    });
// clang-format on

TEST(WordMarkupTest, LightsTheCollectedLetters) {
    Game::WordCollectorInfo word{"BO", "NUS", "BONUS", {1, 0.5F, 0, 0.5F}, BLACK, 0};
    // The channels 1, 0.5 and 0 become FF, 80 and 00, and the alpha of 0.5 leaves no trace in the
    // tag.
    EXPECT_EQ(Game::UI::WordMarkup(word), "<color=#FF8000>BO</color><color=#000000>NUS</color>");
    // With nothing remaining, the full word is lit, even though the collected part still holds
    // only BO.
    word.RemainingCharacters.clear();
    EXPECT_EQ(Game::UI::WordMarkup(word), "<color=#FF8000>BONUS</color>");
}

} // namespace
} // namespace Tervallo::Testing
