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
    /// Starts again on an empty save folder, with what `plant` puts there.
    void StartAfresh(const std::function<void()>& plant = [] {}) {
        Quit();
        for (const auto& entry : std::filesystem::directory_iterator(saveFolder.Path())) {
            std::filesystem::remove_all(entry);
        }
        plant();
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

TEST_F(LocalPlatformTest, ADeletedSaveLeavesNoProgressAndTheRequestStands) {
    const std::pair<const char*, std::function<void()>> requests[] = {
        {"made in the privacy form",
         [&] {
             Sdk().ShowPrivacyMenu();
             TapControl("delete-data");
         }},
        {"found among the preferences of an earlier save",
         [&] {
             StartAfresh([&] {
                 saveFolder.Write("preferences.json", R"({"Publisher_Data_Deletion_Requested": 1, "word": 2})");
             });
         }},
    };
    for (const auto& [name, request] : requests) {
        SCOPED_TRACE(name);
        StartAfresh();
        request();
        log.TakeWarnings();
        Core::CoreSave::Instance()->SaveInt("coins", 50);
        Core::CoreSave::Instance()->DeleteAll();
        EXPECT_EQ(saveFolder.Read("preferences.json"), "{}\n");
        // As the bonus word is written again when the game quits, and flushed by itself where there is no save store.
        Service<Preferences>().SetInt("word", 1);
        EXPECT_FALSE(Service<Preferences>().Flush());

        Restart();
        EXPECT_EQ(saveFolder.Read("preferences.json"), "{}\n");
        EXPECT_TRUE(Sdk().IsDataDeletionRequested());
        EXPECT_THAT(log.TakeWarnings(), ElementsAre(HasSubstr("data deletion is requested")));
        Core::CoreSave::Instance()->SaveInt("coins", 60);
        Core::CoreSave::Instance()->Save();
        EXPECT_EQ(saveFolder.Read("preferences.json"), "{}\n");
    }
}

TEST_F(LocalPlatformTest, TheRequestIsReadFromItsOwnFileAndFromEarlierSaves) {
    constexpr const char* REQUESTED = R"({"Publisher_Data_Deletion_Requested": 1})";
    const auto ownFile = [&](std::string text) { return [&, text] { saveFolder.Write("publisher.json", text); }; };
    struct Case {
        const char* name;
        std::optional<std::string> preferences;
        std::function<void()> plant;
        bool isRequested;
        const char* says;
    };
    const Case cases[] = {
        {"nothing", std::nullopt, [] {}, false, nullptr},
        {"an earlier save", REQUESTED, [] {}, true, nullptr},
        {"its own file", std::nullopt, ownFile(REQUESTED), true, nullptr},
        // Killed after a withdrawal, before the next save took the request out of the preferences.
        {"a withdrawal and an earlier save", REQUESTED, ownFile(R"({"Publisher_Data_Deletion_Requested": 0})"), false,
         nullptr},
        {"a damaged file", std::nullopt, ownFile(R"({"Publisher_Da)"), true, "is damaged"},
        {"a file that says neither", std::nullopt, ownFile(R"({"Publisher_Data_Deletion_Requested": "no"})"), true,
         "neither yes nor no"},
        {"a folder", std::nullopt, [&] { std::filesystem::create_directory(saveFolder.Path() + "/publisher.json"); },
         true, "is a folder"},
    };
    for (const auto& [name, preferences, plant, isRequested, says] : cases) {
        SCOPED_TRACE(name);
        StartAfresh([&] {
            if (preferences) {
                saveFolder.Write("preferences.json", *preferences);
            }
            plant();
        });
        EXPECT_EQ(Sdk().IsDataDeletionRequested(), isRequested);
        const std::vector<std::string> warnings = log.TakeWarnings();
        EXPECT_THAT(warnings, testing::SizeIs(int{isRequested} + int{says != nullptr}));
        if (says) {
            EXPECT_THAT(warnings, Contains(HasSubstr(says)));
        }
    }
}

TEST_F(LocalPlatformTest, ARequestThatCannotBeKeptHoldsForTheRunAndSaysSo) {
    std::filesystem::create_directories(saveFolder.Path() + "/publisher.json.new/planted");
    Core::CoreSave::Instance()->SaveInt("coins", 50);
    Sdk().ShowPrivacyMenu();
    TapControl("delete-data");
    EXPECT_THAT(log.TakeWarnings(), ElementsAre(HasSubstr("holds for this run only")));
    EXPECT_TRUE(Sdk().IsDataDeletionRequested());
    Core::CoreSave::Instance()->Save();
    EXPECT_FALSE(std::filesystem::exists(saveFolder.Path() + "/preferences.json"));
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
