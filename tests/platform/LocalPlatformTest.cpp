/*
 * Runs the game over a real save folder with its on-screen cards, and checks what the publisher
 * SDK, the game services and the analytics log show, report and leave on the disk. Many of the
 * tests turn on the data deletion request, which lives in publisher.json and may also be found in
 * an older preferences.json; while it stands, progress and analytics are kept off the disk. A test
 * plants files or failing system calls, starts the game, taps controls by name, and compares
 * warnings, files and answers. Quitting and starting again over the same folder shows what
 * survives a run. Warnings and errors pile up until a test takes them, so an exact check depends
 * on the takes before it.
 */
#include "core/save/CoreSave.h"
#include "platform/AnalyticsLog.h"
#include "platform/GameServicesClient.h"
#include "platform/PublisherSdk.h"
#include "support/FaultyCalls.h"
#include "support/WidgetTest.h"

#include <fmt/ranges.h>

#include <climits>
#include <filesystem>
#include <sys/stat.h>

namespace Tervallo::Testing {
namespace {

using namespace Platform;
using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Key;
using testing::Not;

/// The shipped cards, over a page that is one large button.
class LocalPlatformTest : public WidgetTest {
protected:
    // The game is already running when a test body begins, so a change to the options counts from
    // the next start.
    LocalPlatformTest() { Start(); }

    // The systems and the save are spawned first, then the canvas with the cards and the page. The
    // page's control is named, so a list of reachable controls that holds just "page" means that
    // no card covers it.
    void Start() {
        Spawn(
            R"({"CoreSystemsInitializer": {"coreSystems": ["."]}, "CoreTween": {}, "children": {"Save": {"CoreSave": {}}}})");
        Spawn(R"({"RectTransform": {}, "Canvas": {"referenceSize": [1080, 1920]}, "Raycaster": {}, "children": {
            "Cards": {"from": "ui/cards"},
            "Page": {"from": "ui/kit#backdrop", "Button": {}, "ControlName": {"name": "page"}}}})");
    }
    // The save folder is left as it is, so the second run finds what the first one wrote.
    void Restart() {
        Quit();
        Start();
    }
    /// Starts again on an empty save folder, with what `plant` puts there.
    void StartAfresh(const std::function<void()>& plant = [] {}) {
        // The game has to be gone before the folder is emptied, or its last writes at the quit
        // would land among the planted files.
        Quit();
        for (const auto& entry : std::filesystem::directory_iterator(saveFolder.Path())) {
            // A test may have planted a folder or a link where a file belongs. This removes a
            // folder with its contents, and a link without touching its target.
            std::filesystem::remove_all(entry);
        }
        // After the emptying and before the start, since the start is what reads these files.
        plant();
        Start();
    }

    static PublisherSdk& Sdk() { return Service<PublisherSdk>(); }
    static std::map<std::string, Vec2i> Controls() { return Service<WidgetSystem>().ReachableControls(); }
    // Half a second of frames lets a card finish opening before its texts are read.
    std::vector<std::string> LabelsOnceOpen() {
        RunSeconds(0.5F);
        return Service<WidgetSystem>().VisibleLabels();
    }
    // Waits as long as LabelsOnceOpen does, then looks the control up by name. A control that
    // cannot be reached makes at() throw, so a missing button fails the test instead of tapping
    // somewhere else.
    void TapControl(const std::string& name) {
        RunSeconds(0.5F);
        Tap(Controls().at(name));
    }
    Callback<bool> Report() {
        return [this](bool result) { reports.push_back(result); };
    }
    /// The switch in the privacy form. Asking whether a request stands is left to the caller: it is what every save
    /// does first, and would try again to write an answer that could not be written.
    void ToggleRequest() {
        // The same tap makes a request and withdraws one, so two calls in a row are a round trip.
        Sdk().ShowPrivacyMenu();
        TapControl("delete-data");
    }
    /// As the window losing the focus does.
    void Pause() {
        // The pause makes the game save and retry an answer that is not on the disk yet; lifting
        // it at once lets the test go on.
        GetRuntime().GetScene().SetPaused(true);
        GetRuntime().GetScene().SetPaused(false);
    }
    /// What publisher.json says, or nothing when it is not there.
    [[nodiscard]] std::optional<int> RequestOnDisk() const {
        // An empty file gives the same result as a missing one.
        const std::string text = saveFolder.Read("publisher.json");
        return text.empty() ? std::nullopt
                            : std::optional(Json::Parse(text)["Publisher_Data_Deletion_Requested"].AsInt());
    }

    // Answers in the order of their arrival, shared by the callbacks from Report(). The list is
    // not cleared within a test, so later checks count the earlier answers too.
    std::vector<bool> reports;
};

TEST_F(LocalPlatformTest, InterstitialReportsFalseOnTheNextFrame) {
    // The answer must not come from inside the call, but with the next frame. The five frames
    // after that show that it comes once.
    Sdk().ShowInterstitial("Restart", Report());
    EXPECT_THAT(reports, IsEmpty());
    RunFrames(1);
    EXPECT_THAT(reports, ElementsAre(false));
    RunFrames(5);
    EXPECT_THAT(reports, ElementsAre(false));
}

TEST_F(LocalPlatformTest, VideoIsModalAndRewardsAfterThreeRealSeconds) {
    // At this speed a countdown in game time would be over after two real seconds, while the
    // checks below still expect no answer.
    GameClock().SetTimeScale(1.5F);
    Sdk().ShowRewardedVideo("Store", Report());
    EXPECT_THAT(LabelsOnceOpen(), Contains("3"));
    EXPECT_THAT(Controls(), ElementsAre(Key("close")));
    // With the half second spent on opening, this makes 2.9 seconds, just short of the reward. The
    // next 0.2 seconds pass the third second.
    RunSeconds(2.4F);
    EXPECT_THAT(reports, IsEmpty());
    RunSeconds(0.2F);
    EXPECT_THAT(reports, ElementsAre(true));
    EXPECT_THAT(Controls(), ElementsAre(Key("page")));
}

TEST_F(LocalPlatformTest, VideoThatIsRefusedClosedOrQuitReportsFalseOnce) {
    Sdk().ShowRewardedVideo("Closed", Report());
    // One video is open already, so this one is turned down and answers false as well.
    Sdk().ShowRewardedVideo("Refused", Report());
    TapControl("close");
    // Longer than a whole video, so a countdown that went on after the closing would add a reward
    // here.
    RunSeconds(4);
    EXPECT_THAT(reports, ElementsAre(false, false));

    Sdk().ShowRewardedVideo("Quit", Report());
    // No frame runs after the quit, so the answer for the open video has to come during the quit
    // itself.
    Quit();
    EXPECT_THAT(reports, ElementsAre(false, false, false));
}

TEST_F(LocalPlatformTest, AdvertTestsShowTheVideoOnTopAndTheOutcome) {
    Sdk().ShowAdvertTestSuite();
    TapControl("try-interstitial");
    EXPECT_THAT(LabelsOnceOpen(), Contains("Interstitial: none to show"));
    TapControl("try-video");
    // The video has had half a second to open over the card, so this closes the video and not the
    // card, whose text is read next.
    TapControl("close");
    EXPECT_THAT(LabelsOnceOpen(), Contains("Video: no reward"));
}

TEST_F(LocalPlatformTest, DeletionRequestStopsAllWritingUntilItIsWithdrawn) {
    // Tries the three ways to the disk: the save, the preferences flushed by themselves, and the
    // analytics log.
    const auto claimWord = [] {
        Core::CoreSave::Instance()->SaveInt("coins", 50);
        Service<Preferences>().SetInt("word", 1);
        Core::CoreSave::Instance()->Save();
        Service<Preferences>().Flush();
        Sdk().SendCustomEvent(1, "claim", {});
    };
    // Puts a line in the log before the request, so that the log's absence later means it was
    // removed.
    Sdk().SendCustomEvent(1, "earlier", {});
    Sdk().ShowPrivacyMenu();
    EXPECT_THAT(LabelsOnceOpen(), Contains(saveFolder.Path()));
    TapControl("delete-data");
    claimWord();

    Restart();
    EXPECT_THAT(log.TakeWarnings(), ElementsAre(HasSubstr("data deletion is requested")));
    // Both values were set after the request in the first run, so neither may have reached the
    // disk.
    EXPECT_FALSE(Service<Preferences>().HasKey("coins") || Service<Preferences>().HasKey("word"));
    // Nothing is written now, but the values stay in memory. Once the request is withdrawn they
    // may go to the disk, which is why the third run finds 50 and 1.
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
    // Two ways for a request to be in force. The second one lives in preferences.json itself, the
    // file that deleting the save empties, so it survives only if it is kept elsewhere by then.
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
        // Starting under a request warns. Taking that here leaves the check after the restart with
        // the warning of that start alone.
        log.TakeWarnings();
        Core::CoreSave::Instance()->SaveInt("coins", 50);
        // Deleting is carried out on the disk even under a request, because it removes progress
        // and adds none.
        Core::CoreSave::Instance()->DeleteAll();
        EXPECT_EQ(saveFolder.Read("preferences.json"), "{}\n");
        // As the bonus word is written again when the game quits, and flushed by itself where there is no save store.
        Service<Preferences>().SetInt("word", 1);
        EXPECT_FALSE(Service<Preferences>().Flush());

        // The word is still in memory at this quit, and must not come back into the emptied file.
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
    // The text is copied into the returned function, which runs when the parameter is long gone.
    const auto ownFile = [&](std::string text) { return [&, text] { saveFolder.Write("publisher.json", text); }; };
    struct Case {
        const char* name;
        // Nothing here means that no preferences.json is written at all.
        std::optional<std::string> preferences;
        std::function<void()> plant;
        bool isRequested;
        // Part of the extra warning that explains the answer, or null when no explanation is due.
        const char* says;
    };
    // A readable publisher.json decides by itself: its 0 wins over a 1 among the preferences.
    // Without the file, the preferences decide. A file that is there but gives neither 0 nor 1,
    // such as 2, -1, a text, cut JSON or a folder, counts as a request, so that damage cannot undo
    // one.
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
        {"a number above yes", std::nullopt, ownFile(R"({"Publisher_Data_Deletion_Requested": 2})"), true,
         "neither yes nor no"},
        {"a number below no", std::nullopt, ownFile(R"({"Publisher_Data_Deletion_Requested": -1})"), true,
         "neither yes nor no"},
        {"a folder", std::nullopt, [&] { std::filesystem::create_directory(saveFolder.Path() + "/publisher.json"); },
         true, "is a folder"},
        {"a link through a file", std::nullopt,
         [&] {
             // Following the link leads through a plain file as if it were a folder. That fails in
             // another way than a missing file does, so it must not pass for "no request".
             saveFolder.Write("plain-file", "not a folder");
             std::filesystem::create_symlink("plain-file/publisher.json", saveFolder.Path() + "/publisher.json");
         },
         true, "Cannot read the request"},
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
        // One warning for a request in force, and one for a file that could not be understood. An
        // earlier save gives 1 + 0, a damaged file 1 + 1, and nothing at all 0 + 0.
        EXPECT_THAT(warnings, testing::SizeIs(int{isRequested} + int{says != nullptr}));
        if (says) {
            EXPECT_THAT(warnings, Contains(HasSubstr(says)));
        }
    }
}

// Nothing can stand in a save folder where no folder can be, nor be written there: it holds no request, and the player
// is told only that the progress is not being saved.
TEST_F(LocalPlatformTest, ASaveFolderWhereNoFolderCanBeHoldsNoRequest) {
    saveFolder.Write("plain-file", "not a folder");
    // The link points at itself, so following it never ends at a folder.
    std::filesystem::create_directory_symlink("loop", saveFolder.Path() + "/loop");
    std::string tooLong;
    // Each "./" stays in the same folder and only makes the path longer. With a PATH_MAX of 4096
    // the loop ends at 4098 characters.
    while (tooLong.size() <= PATH_MAX) {
        tooLong += "./";
    }
    // A plain file as the folder, a folder inside a plain file, a link to itself, a single name of
    // 300 characters, where common file systems stop at 255, and a path that is too long as a
    // whole.
    for (const std::string& folder : {std::string("plain-file"), std::string("plain-file/saves"), std::string("loop"),
                                      std::string(300, 'n'), tooLong + "saves"}) {
        // Cut short, or the longest path would flood the message of a failure.
        SCOPED_TRACE(folder.substr(0, 40));
        Quit();
        options.saveFolder = saveFolder.Path() + "/" + folder;
        Start();
        EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("Progress is not being saved")));
        EXPECT_THAT(log.TakeWarnings(), IsEmpty());
        EXPECT_FALSE(Sdk().IsDataDeletionRequested());
        Sdk().ShowPrivacyMenu();
        EXPECT_THAT(LabelsOnceOpen(), AllOf(Contains("OFF"), Not(Contains("ON"))));
        // The pause and the quit both get the chance to save. An error logged by them would be
        // counted in the next round, which expects exactly one.
        Pause();
        Quit();
        EXPECT_EQ(saveFolder.Read("plain-file"), "not a folder");
    }
}

// Not only the next start: a request withdrawn in the same run would keep the log for good.
TEST_F(LocalPlatformTest, TheLogGoesAtTheRequestAndStaysGoneAfterItsWithdrawal) {
    const std::string path = saveFolder.Path() + "/analytics.jsonl";
    Sdk().SendCustomEvent(1, "before the request", {});
    ASSERT_TRUE(std::filesystem::exists(path));
    ToggleRequest();
    // Checked before any restart: the log goes with the tap itself.
    EXPECT_FALSE(std::filesystem::exists(path));
    ToggleRequest();
    // The log may start anew after the withdrawal, but without the line from before the request.
    Sdk().SendCustomEvent(1, "after its withdrawal", {});
    Restart();
    EXPECT_THAT(saveFolder.Read("analytics.jsonl"),
                AllOf(Not(HasSubstr("before the request")), HasSubstr("after its withdrawal")));
}

TEST_F(LocalPlatformTest, ARequestThatCannotBeKeptHoldsForTheRunAndSaysSo) {
    // A folder that is not empty stands where the draft of publisher.json has to be written, so
    // the draft can neither be opened nor take the place of what is there.
    std::filesystem::create_directories(saveFolder.Path() + "/publisher.json.new/planted");
    Core::CoreSave::Instance()->SaveInt("coins", 50);
    Sdk().ShowPrivacyMenu();
    TapControl("delete-data");
    EXPECT_THAT(log.TakeWarnings(), ElementsAre(HasSubstr("holds for this run only")));
    EXPECT_TRUE(Sdk().IsDataDeletionRequested());
    // The request is not on the disk, yet it holds in memory, so the 50 coins are still kept back.
    Core::CoreSave::Instance()->Save();
    EXPECT_FALSE(std::filesystem::exists(saveFolder.Path() + "/preferences.json"));
}

// The log goes with the request. Whatever stopped the game before it went, the next start under the request sees to it.
TEST_F(LocalPlatformTest, NoAnalyticsLogOutlastsAStartUnderARequest) {
    const std::string path = saveFolder.Path() + "/publisher.json";
    const auto ownFile = [&](std::string text) { return [&, text] { saveFolder.Write("publisher.json", text); }; };
    // None of these is a clear 0, so they count as requests. The pipe has no writer, and a start
    // that opened it for plain reading would wait forever.
    const std::pair<const char*, std::function<void()>> requests[] = {
        {"a request", ownFile(R"({"Publisher_Data_Deletion_Requested": 1})")},
        {"an empty file", ownFile("")},
        {"an empty object", ownFile("{}")},
        {"no JSON", ownFile("yes please")},
        {"a folder", [&] { std::filesystem::create_directory(path); }},
        {"a pipe", [&] { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); }},
    };
    for (const auto& [name, plant] : requests) {
        SCOPED_TRACE(name);
        StartAfresh([&] {
            // A log left by an earlier run, planted together with the request.
            saveFolder.Write("analytics.jsonl", R"({"event":"progression_start","level":1,"record":{}})"
                                                "\n");
            plant();
        });
        EXPECT_TRUE(Sdk().IsDataDeletionRequested());
        EXPECT_FALSE(std::filesystem::exists(saveFolder.Path() + "/analytics.jsonl"));
        EXPECT_THAT(log.TakeWarnings(), Not(Contains(HasSubstr("Cannot delete"))));
        // Neither an event under the request nor the quit and start that follow may bring the log
        // back.
        Sdk().SendCustomEvent(1, "under the request", {});
        Restart();
        EXPECT_FALSE(std::filesystem::exists(saveFolder.Path() + "/analytics.jsonl"));
        // The restart has warned again; without this the next round would begin with an old
        // warning.
        log.TakeWarnings();
    }

    // A read-only disk refuses to remove even a name that is not there. With no log, there is nothing to say.
    options.saveFolderCalls =
        CallsWithFaults([](std::string_view call) { return call == "unlink" ? std::optional(EROFS) : std::nullopt; });
    // No log is planted here, so the refused removal stays unmentioned. The folder itself is
    // emptied by the standard library, which the failing call does not touch.
    StartAfresh(ownFile(R"({"Publisher_Data_Deletion_Requested": 1})"));
    EXPECT_THAT(log.TakeWarnings(), ElementsAre(HasSubstr("data deletion is requested")));
    // The same refusal with a log in place means that data stays on the disk, and that has to be
    // said.
    StartAfresh([&] {
        saveFolder.Write("analytics.jsonl", "{}\n");
        ownFile(R"({"Publisher_Data_Deletion_Requested": 1})")();
    });
    EXPECT_THAT(log.TakeWarnings(), Contains(HasSubstr("Cannot delete")));
}

// A request or a withdrawal that a full disk kept out of its file would be undone at the next start.
TEST_F(LocalPlatformTest, AnAnswerThatCouldNotBeWrittenIsWrittenByTheNextSave) {
    // Shared with the calls, which the game's quit still makes once the test is over.
    const auto isDiskFull = std::make_shared<bool>(false);
    // Fails the writes alone, and just while the flag is set, so one run can see the disk fill up
    // and get its space back.
    options.saveFolderCalls = CallsWithFaults([isDiskFull](std::string_view call) {
        return *isDiskFull && call == "write" ? std::optional(ENOSPC) : std::nullopt;
    });
    // The game takes the calls from the options when it starts.
    Restart();
    // The order matters: the withdrawal starts from the request that the first round leaves on the
    // disk.
    for (const bool isOn : {true, false}) {
        SCOPED_TRACE(isOn ? "request" : "withdrawal");
        *isDiskFull = true;
        ToggleRequest();
        EXPECT_THAT(log.TakeWarnings(), ElementsAre(HasSubstr("holds for this run only")));
        // The save tries the answer again, fails again, and therefore warns a second time.
        Pause();
        EXPECT_THAT(log.TakeWarnings(), ElementsAre(HasSubstr("holds for this run only")));
        // A failed write leaves the earlier answer: no file in the first round, the 1 of the first
        // round in the second.
        EXPECT_EQ(RequestOnDisk(), isOn ? std::nullopt : std::optional(1));
        // After a withdrawal, the progress is saved, and finds the disk as full.
        EXPECT_THAT(log.TakeErrors(), testing::SizeIs(int{!isOn}));

        *isDiskFull = false;
        // Tells whether progress is saved along with the answer. Under the request the next run
        // finds 0 coins, after the withdrawal 10.
        Core::CoreSave::Instance()->SaveInt("coins", 10);
        Pause();
        // A withdrawal is written as a 0; the file is not removed.
        EXPECT_EQ(RequestOnDisk(), int{isOn});
        Restart();
        EXPECT_EQ(Sdk().IsDataDeletionRequested(), isOn);
        EXPECT_EQ(Core::CoreSave::Instance()->GetInt("coins"), isOn ? 0 : 10);
        log.TakeWarnings();
    }
}

// Once publisher.json holds the answer, an older save's request among the preferences is gone with the next save, so
// that it can never decide again.
TEST_F(LocalPlatformTest, AnOldRequestAmongThePreferencesGoesOnceTheFileDecides) {
    StartAfresh([&] {
        saveFolder.Write("preferences.json", R"({"Publisher_Data_Deletion_Requested": 1})");
        saveFolder.Write("publisher.json", R"({"Publisher_Data_Deletion_Requested": 0})");
    });
    // This save takes the old request out of preferences.json.
    Pause();
    Quit();
    // With the deciding file gone, a request left among the preferences would count again at the
    // next start.
    std::filesystem::remove(saveFolder.Path() + "/publisher.json");
    Start();
    EXPECT_FALSE(Sdk().IsDataDeletionRequested());
    EXPECT_FALSE(Service<Preferences>().HasKey("Publisher_Data_Deletion_Requested"));
}

TEST_F(LocalPlatformTest, ADamagedSaveIsLeftAsItIsUntilTheRequestIsWithdrawn) {
    // Cut off inside the second key. The first value can still be read, which the check of "word"
    // relies on.
    constexpr const char* DAMAGED = R"({"word": 2, "coi)";
    StartAfresh([&] {
        saveFolder.Write("preferences.json", DAMAGED);
        saveFolder.Write("publisher.json", R"({"Publisher_Data_Deletion_Requested": 1})");
    });
    EXPECT_EQ(Service<Preferences>().GetInt("word"), 2);
    // Two chances to write under the request, a pause and a quit. Neither may replace the damaged
    // file or set a copy aside.
    Pause();
    Restart();
    const auto entries = [&] {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(saveFolder.Path())) {
            names.push_back(entry.path().filename());
        }
        // A folder is listed in no particular order, while the checks compare in order.
        std::ranges::sort(names);
        return names;
    };
    EXPECT_THAT(entries(), ElementsAre("preferences.json", "publisher.json"));
    EXPECT_EQ(saveFolder.Read("preferences.json"), DAMAGED);

    ToggleRequest();
    // Now the save may write. The damaged text is kept under another name first, and the new file
    // carries on with the 2 that could be read from it.
    Pause();
    EXPECT_THAT(entries(), ElementsAre("preferences.json", "preferences.json.unreadable-1", "publisher.json"));
    EXPECT_EQ(saveFolder.Read("preferences.json.unreadable-1"), DAMAGED);
    EXPECT_EQ(Json::Parse(saveFolder.Read("preferences.json"))["word"].AsInt(), 2);
}

// As the save's: a draft that is synced before it takes the name, and a folder synced after; a failure at any step
// leaves the file whole, and the next save writes it.
TEST_F(LocalPlatformTest, TheRequestIsWrittenAsTheSaveIs) {
    struct Recording {
        std::vector<std::string> calls;
        // Which recorded call fails, counted from 1; at 0 none does.
        int failing = 0;
        // Calls are recorded and made to fail only while this is set, so starts, pauses and quits
        // stay out of the count.
        bool isArmed = false;
    };
    // Shared with the calls, which the game's quit still makes once the test is over.
    const auto recording = std::make_shared<Recording>();
    options.saveFolderCalls = CallsWithFaults([recording](std::string_view call) -> std::optional<int> {
        if (!recording->isArmed) {
            return std::nullopt;
        }
        recording->calls.emplace_back(call);
        // The call is already in the list, so its size is this call's own number: with failing at
        // 3, the third call gets the error.
        return std::ssize(recording->calls) == recording->failing ? std::optional(EIO) : std::nullopt;
    });
    // Opens the form and waits before arming, so that the list holds what the tap itself causes.
    // Clearing the list starts the count again at 1.
    const auto request = [&] {
        Sdk().ShowPrivacyMenu();
        RunSeconds(0.5F);
        recording->calls.clear();
        recording->isArmed = true;
        Tap(Controls().at("delete-data"));
        recording->isArmed = false;
        return recording->calls;
    };
    StartAfresh();
    // A first pass without a failure, to learn the steps that the loop below then breaks one by
    // one.
    const std::vector<std::string> steps = request();
    SCOPED_TRACE(fmt::format("{}", fmt::join(steps, ", ")));
    const auto rename = std::ranges::find(steps, "rename");
    ASSERT_NE(rename, steps.end());
    // Searches backwards from the rename for the nearest write. The base of the found iterator is
    // the position just after that write, so the next check looks for a sync between the two: in
    // write, sync, rename it starts at the sync.
    const auto lastWrite = std::ranges::find(std::reverse_iterator(rename), steps.rend(), "write");
    EXPECT_NE(std::find(lastWrite.base(), rename, "sync"), rename) << "no sync of the draft after its last write";
    EXPECT_NE(std::find(rename, steps.end(), "sync"), steps.end()) << "no sync of the folder after the rename";
    log.TakeWarnings();

    // The last call closes the folder, when everything is on the disk already.
    const int checkedCalls = static_cast<int>(std::ssize(steps)) - 1;
    // Counted from 1 like the failing call. If the rename is the fifth call, a failure at 5 leaves
    // no new file, and one at 6 comes when the file has its name.
    const int renamedAt = static_cast<int>(std::distance(steps.begin(), rename)) + 1;
    // A reference, so the calls see the new number at once. It starts at 0 and is raised before
    // the test, which makes the first round fail call 1.
    for (int& failing = recording->failing; ++failing <= checkedCalls;) {
        SCOPED_TRACE(steps[failing - 1] + " fails");
        StartAfresh();
        request();
        const bool isInPlace = failing > renamedAt;
        EXPECT_THAT(log.TakeWarnings(),
                    ElementsAre(HasSubstr(isInPlace ? "may not survive a power cut" : "holds for this run only")));
        EXPECT_EQ(RequestOnDisk(), isInPlace ? std::optional(1) : std::nullopt);
        EXPECT_FALSE(std::filesystem::exists(saveFolder.Path() + "/publisher.json.new"));
        // Nothing fails any more, so this save must bring the request to the disk, whichever step
        // had failed.
        Pause();
        EXPECT_EQ(RequestOnDisk(), 1);
        EXPECT_TRUE(Sdk().IsDataDeletionRequested());
    }
}

TEST_F(LocalPlatformTest, LeaderboardKeepsTheBestAcceptedScoreAcrossRuns) {
    auto& client = Service<GameServicesClient>();
    // Refused because nobody has signed in yet. The score is higher than the accepted ones, so it
    // would show on the board if it were kept by mistake.
    client.ReportScore(9'000'000'000, "board", Report());
    client.SignIn({});
    // Too large for 32 bits, so a narrower type anywhere on the way to the file and back would
    // change it.
    client.ReportScore(5'000'000'000, "board", Report());
    // Accepted, as the third answer shows, but lower than the best, which must stay.
    client.ReportScore(12, "board", Report());
    // A board of another name must not show the score of the first.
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
        // More than 10,000 characters an event, so 300 of them come to over three million and old
        // lines have to go. The size is checked after each event, not just at the end.
        Sdk().SendCustomEvent(number, std::string(10'000, 'e'), {});
        ASSERT_LE(std::filesystem::file_size(saveFolder.Path() + "/analytics.jsonl"), AnalyticsLog::LARGEST_FILE);
    }
    const std::string file = saveFolder.Read("analytics.jsonl");
    const auto lines = Split(Trim(file), '\n');
    ASSERT_GE(lines.size(), 49U);
    // The lines left have to be the newest without a gap. With 49 lines this starts at 251, so the
    // first has to be level 252 and the last 300. A line cut in the middle would not parse as such
    // an event.
    int number = EVENTS - static_cast<int>(lines.size());
    for (const std::string_view line : lines) {
        EXPECT_EQ(Json::Parse(line)["level"].AsInt(), ++number);
    }
}

} // namespace
} // namespace Tervallo::Testing
