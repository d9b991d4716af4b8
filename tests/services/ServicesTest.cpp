/*
 * Runs the static service calls for analytics, adverts, safe areas and leaderboards on a real
 * Runtime with the local platform installed. Each test first brings up the runtime, and where
 * needed a scene with the systems concerned, then makes the calls and compares what comes out: a
 * file in the save folder, callback results, anchors, log lines or a stored preference. Taking log
 * lines empties the capture, so each expectation covers just what was logged since the one before.
 */
#include "core/ui/SafeAreaSystem.h"
#include "core/ui/UIPage.h"
#include "platform/PublisherSdk.h"
#include "services/CoreAds.h"
#include "services/CoreGameServices.h"
#include "services/PublisherWrapper.h"
#include "support/SceneTest.h"

namespace Tervallo::Testing {
namespace {

using Core::CoreAds;
using Core::CoreGameServices;
using testing::ElementsAre;
using testing::IsEmpty;

// The least that makes a page concrete, so that the safe area test has something to fit.
struct BlankPage : Core::UI::UIPage {
    [[nodiscard]] Core::UI::EnumUIPageName UIPageName() const override { return {}; }
    void OnInit() override {}
    void OnPlayShowAnimation() override {}
    void OnPlayHideAnimation() override {}
};

class ServicesTest : public SceneTest {
protected:
    // The settings are written before Spawn, because Spawn starts the runtime, which gets the
    // content folder as it is then. The system is listed twice for the initializer, and the
    // database holds two entries of one name and one without a googleID; the tests below rely on
    // these.
    void StartGameServices(bool canSignIn) {
        WriteContent("settings", fmt::format(R"({{"saveKey": "{:32}", "localSignIn": {}}})", "", canSignIn));
        Spawn(R"({"CoreSystemsInitializer": {"coreSystems": [".", "."]},
            "CoreGameServices": {"gameServicesDatabase": {"leaderboards": [
                {"name": "Score", "googleID": "first"}, {"name": "Score", "googleID": "second"}, {"name": "Unlisted"}]}}})");
    }
};

TEST_F(ServicesTest, AnalyticsEventsCarryTheirKeysInOrder) {
    // Called for its effect: it installs the platform before the static calls are made.
    GetRuntime();
    PublisherWrapper::SendEventLevelRunStart(12, 5, 7, 300);
    PublisherWrapper::SendEventLevelRunEnd(5, 7, 3, 9, 310);
    PublisherWrapper::SendEventCollectWordBonus("BONUS", 500);
    PublisherWrapper::SendEventUnlockCarSkin(-6, 400);
    PublisherWrapper::SendEventUnlockParcelSkin(8, 0);

    const std::string file = saveFolder.Read("analytics.jsonl");
    // Whole lines are compared, so a key that moves fails the test as well as a wrong value. The
    // arguments do not come in the order of the keys: the 12 that is passed first to the run start
    // is written last, as player_played_games_total. The empty text at the end is what Split
    // leaves after the last line break.
    EXPECT_THAT(
        Split(file, '\n'),
        ElementsAre(
            R"({"event":"progression_start","level":1,"record":{"player_car_hash_id":5,"player_parcel_hash_id":7,)"
            R"("player_coins":300,"player_played_games_total":12}})",
            R"({"event":"progression_complete","level":1,"record":{"player_car_hash_id":5,"player_parcel_hash_id":7,)"
            R"("player_coins":310,"player_score":3,"player_best_score":9}})",
            R"({"event":"event_collect_bonus_word","level":1,"record":{"collect_bonus_word":"BONUS",)"
            R"("player_coins":500}})",
            R"({"event":"event_unlock_car","level":1,"record":{"unlock_car_hash_id":-6,"player_coins":400}})",
            R"({"event":"event_unlock_parcel","level":1,"record":{"unlock_parcel_hash_id":8,"player_coins":0}})", ""));
}

TEST_F(ServicesTest, AdvertsThatAreOffOrUnavailableAnswerFalseAtOnce) {
    GetRuntime().Load("scenes/core-systems");
    // Grows through the whole test, so each expectation shows whether the call before it added a
    // result.
    std::vector<bool> reports;
    const Callback<bool> report = [&](bool result) { reports.push_back(result); };
    CoreAds::ShowRewardedVideo("NoCardYet", report);
    EXPECT_THAT(reports, ElementsAre(false));

    // Brings in the cards that were missing for the first call. From here on the switch for
    // adverts decides the answer.
    Spawn(
        R"({"RectTransform": {}, "Canvas": {"referenceSize": [1080, 1920]}, "children": {"Cards": {"from": "ui/cards"}}})");
    CoreAds::DisableAds();
    EXPECT_FALSE(CoreAds::IsRewardedVideoAvailable());
    CoreAds::ShowInterstitial("AtOnce", report);
    EXPECT_THAT(reports, ElementsAre(false, false));

    CoreAds::EnableAds();
    EXPECT_TRUE(CoreAds::IsRewardedVideoAvailable());
    CoreAds::ShowInterstitial("Later", report);
    // Still two results: with adverts on, the interstitial has not reported by the time the call
    // returns.
    EXPECT_THAT(reports, ElementsAre(false, false));
}

TEST_F(ServicesTest, ANewBannerHeightRefitsThePagesOnlyWhileTheAdvertSystemExists) {
    types.Add<BlankPage>();
    Node& systems = GetRuntime().Load("scenes/core-systems");
    const auto& page = Spawn(R"({"RectTransform": {}, "BlankPage": {"safeAreaTransform": "."}})").Require<BlankPage>();
    Core::UI::SafeAreaSystem fitter;
    fitter.Init();
    Core::UI::SafeAreaSystem::RegisterPage(&page);
    // Lets the first fitting pass, so that the checks below see what a height change causes.
    RunFrames(1);
    // Moves the anchors away from where a fit puts them, then reports the height. Finding the
    // upper anchor back at 1 means that the page was fitted again within that very call, as no
    // frame runs between.
    const auto refitsAt = [&](float height) {
        page.SafeAreaContainer()->SetAnchors({}, {});
        Service<Platform::PublisherSdk>().bannerHeightChanged(height);
        return page.SafeAreaContainer()->AnchorMax() == Vec2(1);
    };

    EXPECT_TRUE(refitsAt(90));
    EXPECT_EQ(CoreAds::GetBannerHeight(), 90);
    // The same height again is no change, so nothing is refitted.
    EXPECT_FALSE(refitsAt(90));
    systems.DestroyNow();
    // 50 would be a new height, but the advert system that passes it on is gone.
    EXPECT_FALSE(refitsAt(50));
}

TEST_F(ServicesTest, SignsInOnceAndReportsToTheFirstLeaderboardOfAName) {
    StartGameServices(true);
    RunFrames(1);
    EXPECT_THAT(log.TakeInfos(), ElementsAre("[CoreGameServices] Google Play Games Authentication success"));

    // Score finds two entries and reports to the first. Names are matched by case, so score finds
    // none, and Unlisted is treated as not found because it has no googleID.
    for (const char* name : {"Score", "score", "Unlisted"}) {
        CoreGameServices::ReportScore(17, name);
    }
    RunFrames(1);
    EXPECT_THAT(log.TakeInfos(), ElementsAre("[CoreGameServices] GooglePlay Games ReportScore Success"));
    EXPECT_THAT(log.TakeWarnings(), ElementsAre("[CoreGameServices] Cannot find leaderboard name : score",
                                                "[CoreGameServices] Cannot find leaderboard name : Unlisted"));
    EXPECT_EQ(Service<Preferences>().GetString("GameServices_Best_first"), "17");
}

TEST_F(ServicesTest, SignedOutReportsNothingAndTheLeaderboardAsksToSignIn) {
    StartGameServices(false);
    RunFrames(1);
    CoreGameServices::ReportScore(17, "Score");
    CoreGameServices::ShowLeaderboadsUI();
    RunFrames(1);

    EXPECT_FALSE(CoreGameServices::IsLoggedIn());
    const std::string failure = "[CoreGameServices] Google Play Games Authentication failed";
    // One failure comes from signing in at the start and the other from opening the leaderboard,
    // which tries again. The score adds no line of its own.
    EXPECT_THAT(log.TakeWarnings(), ElementsAre(failure, failure));
    EXPECT_THAT(log.TakeInfos(), IsEmpty());
}

} // namespace
} // namespace Tervallo::Testing
