#include "core/save/CoreSave.h"
#include "platform/AnalyticsLog.h"
#include "platform/GameServicesClient.h"
#include "platform/PublisherSdk.h"
#include "support/WidgetTest.h"

#include <filesystem>

namespace Tervallo::Testing {
namespace {

using namespace Platform;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Key;

/// The shipped cards, over a page that is one large button.
class LocalPlatformTest : public WidgetTest {
protected:
    LocalPlatformTest() { Start(); }

    void Start() {
        Spawn(
            R"({"CoreSystemsInitializer": {"coreSystems": ["."]}, "CoreTween": {}, "children": {"Save": {"CoreSave": {}}}})");
        Spawn(R"({"RectTransform": {}, "Canvas": {"referenceSize": [1080, 1920]}, "Raycaster": {}, "children": {
            "Cards": {"from": "ui/cards"},
            "Page": {"from": "ui/kit#backdrop", "Button": {}, "ControlName": {"name": "page"}}}})");
    }
    void Restart() {
        Quit();
        Start();
    }

    static PublisherSdk& Sdk() { return Service<PublisherSdk>(); }
    static std::map<std::string, Vec2i> Controls() { return Service<WidgetSystem>().ReachableControls(); }
    std::vector<std::string> LabelsOnceOpen() {
        RunSeconds(0.5F);
        return Service<WidgetSystem>().VisibleLabels();
    }
    void TapControl(const std::string& name) {
        RunSeconds(0.5F);
        Tap(Controls().at(name));
    }
    Callback<bool> Report() {
        return [this](bool result) { reports.push_back(result); };
    }

    std::vector<bool> reports;
};

TEST_F(LocalPlatformTest, InterstitialReportsFalseOnTheNextFrame) {
    Sdk().ShowInterstitial("Restart", Report());
    EXPECT_THAT(reports, IsEmpty());
    RunFrames(1);
    EXPECT_THAT(reports, ElementsAre(false));
    RunFrames(5);
    EXPECT_THAT(reports, ElementsAre(false));
}

TEST_F(LocalPlatformTest, VideoIsModalAndRewardsAfterThreeRealSeconds) {
    GameClock().SetTimeScale(1.5F);
    Sdk().ShowRewardedVideo("Store", Report());
    EXPECT_THAT(LabelsOnceOpen(), Contains("3"));
    EXPECT_THAT(Controls(), ElementsAre(Key("close")));
    RunSeconds(2.4F);
    EXPECT_THAT(reports, IsEmpty());
    RunSeconds(0.2F);
    EXPECT_THAT(reports, ElementsAre(true));
    EXPECT_THAT(Controls(), ElementsAre(Key("page")));
}

TEST_F(LocalPlatformTest, VideoThatIsRefusedClosedOrQuitReportsFalseOnce) {
    Sdk().ShowRewardedVideo("Closed", Report());
    Sdk().ShowRewardedVideo("Refused", Report());
    TapControl("close");
    RunSeconds(4);
    EXPECT_THAT(reports, ElementsAre(false, false));

    Sdk().ShowRewardedVideo("Quit", Report());
    Quit();
    EXPECT_THAT(reports, ElementsAre(false, false, false));
}

TEST_F(LocalPlatformTest, AdvertTestsShowTheVideoOnTopAndTheOutcome) {
    Sdk().ShowAdvertTestSuite();
    TapControl("try-interstitial");
    EXPECT_THAT(LabelsOnceOpen(), Contains("Interstitial: none to show"));
    TapControl("try-video");
    TapControl("close");
    EXPECT_THAT(LabelsOnceOpen(), Contains("Video: no reward"));
}

TEST_F(LocalPlatformTest, DeletionRequestStopsAllWritingUntilItIsWithdrawn) {
    const auto claimWord = [] {
        Core::CoreSave::Instance()->SaveInt("coins", 50);
        Service<Preferences>().SetInt("word", 1);
        Core::CoreSave::Instance()->Save();
        Service<Preferences>().Flush();
        Sdk().SendCustomEvent(1, "claim", {});
    };
    Sdk().SendCustomEvent(1, "earlier", {});
    Sdk().ShowPrivacyMenu();
    EXPECT_THAT(LabelsOnceOpen(), Contains(saveFolder.Path()));
    TapControl("delete-data");
    claimWord();

    Restart();
    EXPECT_THAT(log.TakeWarnings(), ElementsAre(HasSubstr("data deletion is requested")));
    EXPECT_FALSE(Service<Preferences>().HasKey("coins") || Service<Preferences>().HasKey("word"));
    claimWord();
    EXPECT_FALSE(std::filesystem::exists(saveFolder.Path() + "/analytics.jsonl"));
    Sdk().ShowPrivacyMenu();
    TapControl("delete-data");

    Restart();
    EXPECT_FALSE(Sdk().IsDataDeletionRequested());
    EXPECT_EQ(Core::CoreSave::Instance()->GetInt("coins"), 50);
    EXPECT_EQ(Service<Preferences>().GetInt("word"), 1);
}

TEST_F(LocalPlatformTest, LeaderboardKeepsTheBestAcceptedScoreAcrossRuns) {
    auto& client = Service<GameServicesClient>();
    client.ReportScore(9'000'000'000, "board", Report());
    client.SignIn({});
    client.ReportScore(5'000'000'000, "board", Report());
    client.ReportScore(12, "board", Report());
    client.ShowLeaderboard("another");
    EXPECT_THAT(LabelsOnceOpen(), Contains(HasSubstr("No score yet")));
    EXPECT_THAT(reports, ElementsAre(false, true, true));

    Restart();
    Service<GameServicesClient>().ShowLeaderboard("board");
    EXPECT_THAT(LabelsOnceOpen(), Contains("5000000000"));
}

TEST_F(LocalPlatformTest, AnalyticsFileStaysSmallAndKeepsWholeRecentLines) {
    constexpr int EVENTS = 300;
    for (int number = 1; number <= EVENTS; ++number) {
        Sdk().SendCustomEvent(number, std::string(10'000, 'e'), {});
        ASSERT_LE(std::filesystem::file_size(saveFolder.Path() + "/analytics.jsonl"), AnalyticsLog::LARGEST_FILE);
    }
    const std::string file = saveFolder.Read("analytics.jsonl");
    const auto lines = Split(Trim(file), '\n');
    ASSERT_GE(lines.size(), 49U);
    int number = EVENTS - static_cast<int>(lines.size());
    for (const std::string_view line : lines) {
        EXPECT_EQ(Json::Parse(line)["level"].AsInt(), ++number);
    }
}

} // namespace
} // namespace Tervallo::Testing
