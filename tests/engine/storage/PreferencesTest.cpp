#include "engine/storage/Preferences.h"

#include "support/LogCapture.h"
#include "support/TemporaryFolder.h"

#include <gmock/gmock.h>

#include <csignal>
#include <filesystem>
#include <unistd.h>

namespace Tervallo::Testing {
namespace {

using testing::AnyOf;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr const char* FILE_NAME = "preferences.json";

template <class Result, class... Args>
void AddFault(std::function<Result(Args...)>& call, const std::function<bool()>& isFault) {
    call = [real = call, isFault](Args... arguments) -> Result {
        errno = ENOSPC;
        return isFault() ? -1 : real(arguments...);
    };
}

/// The real calls, writing a few bytes at a time. `isFault` is asked at each; a fault is a full disk.
Files::SystemCalls CallsWithFaults(const std::function<bool()>& isFault) {
    Files::SystemCalls calls = Files::SystemCalls::Real();
    calls.write = [](int file, const void* bytes, std::size_t count) {
        return ::write(file, bytes, std::min<std::size_t>(count, 16));
    };
    // A close that fails has still closed the file.
    calls.close = [isFault](int file) { return ::close(file) != 0 || isFault() ? -1 : 0; };
    AddFault(calls.open, isFault);
    AddFault(calls.write, isFault);
    AddFault(calls.sync, isFault);
    AddFault(calls.rename, isFault);
    return calls;
}

class PreferencesTest : public testing::Test {
protected:
    static constexpr const char* OLD = R"({"coins":1,"word":"old"})";
    static constexpr const char* NEW = R"({"coins":2,"word":"new"})";

    static void SetNewState(Preferences& preferences) {
        preferences.SetInt("coins", 2);
        preferences.SetString("word", "new");
    }
    [[nodiscard]] std::string OnDisk() const { return Json::Parse(folder.Read(FILE_NAME)).Dump(); }

    /// How many system calls one flush of the new state takes.
    int CountCalls() {
        int calls = 0;
        Preferences preferences(folder.Path(), CallsWithFaults([&] { return ++calls < 0; }));
        SetNewState(preferences);
        preferences.Flush();
        return calls;
    }

    LogCapture log;
    TemporaryFolder folder;
};

TEST_F(PreferencesTest, OnlyFlushedValuesReachTheNextRun) {
    const std::string path = folder.Path() + "/not/made/yet";
    {
        Preferences preferences(path);
        preferences.SetInt("number", -7);
        preferences.SetString("text", "Ü \"quoted\"\n");
        preferences.SetInt("deleted", 1);
        preferences.DeleteKey("deleted");
        EXPECT_TRUE(preferences.Flush());
        preferences.SetInt("late", 1);
    }
    const Preferences preferences(path);
    EXPECT_EQ(preferences.GetInt("number"), -7);
    EXPECT_EQ(preferences.GetString("text"), "Ü \"quoted\"\n");
    EXPECT_FALSE(preferences.HasKey("deleted"));
    EXPECT_FALSE(preferences.HasKey("late"));
}

TEST_F(PreferencesTest, UnusableMembersReadAsTheFallbackAndAreKept) {
    const std::string members = R"({"future":{"a":[1,null]},"half":0.5,"huge":99999999999,"number":3,"text":"x"})";
    folder.Write(FILE_NAME, members);
    Preferences preferences(folder.Path());
    for (const char* key : {"future", "half", "huge", "text"}) {
        EXPECT_EQ(preferences.GetInt(key, 42), 42) << key;
    }
    EXPECT_EQ(preferences.GetString("number", "none"), "none");
    preferences.Flush();
    EXPECT_EQ(OnDisk(), members);
}

TEST_F(PreferencesTest, DamagedFileIsSetAsideAndGivesWhatItCan) {
    const std::pair<std::string, std::string> cases[] = {
        {"", "{}"},
        {"[1, 2]", "{}"},
        {std::string(64, '\0'), "{}"},
        {"{\n  \"a\": \"x\",\n  \"cut\": 12", R"({"a":"x"})"},
        {"{\"a\": 1, \"bytes\": \"\xFF\xFE\", \"z\": 2}", R"({"a":1,"z":2})"},
        {R"({"a": 1, "huge": 1e999, "z": 2})", R"({"a":1,"z":2})"},
        {R"({"a": 1, "deep": )" + std::string(100000, '[') + R"(, "z": 2})", R"({"a":1,"z":2})"},
    };
    int number = 0;
    for (const auto& [damaged, salvaged] : cases) {
        SCOPED_TRACE(++number);
        folder.Write(FILE_NAME, damaged);
        const Preferences preferences(folder.Path());
        const std::string keptName = fmt::format("{}.unreadable-{}", FILE_NAME, number);
        EXPECT_EQ(OnDisk(), salvaged);
        EXPECT_EQ(folder.Read(keptName), damaged);
        EXPECT_THAT(log.TakeWarnings(), ElementsAre(HasSubstr(keptName)));
    }
}

TEST_F(PreferencesTest, EachFailedStepLeavesAWholeFileAndTheNextFlushTriesAgain) {
    // The last call closes the folder, when everything is on the disk already.
    const int checkedCalls = CountCalls() - 1;
    ASSERT_GE(checkedCalls, 8);
    for (int failing = 1; failing <= checkedCalls; ++failing) {
        SCOPED_TRACE(failing);
        folder.Write(FILE_NAME, OLD);
        int calls = 0;
        Preferences preferences(folder.Path(), CallsWithFaults([&] { return ++calls == failing; }));
        SetNewState(preferences);

        EXPECT_FALSE(preferences.Flush());
        EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("Progress is not being saved")));
        const bool wasRenamed = failing > checkedCalls - 2;
        EXPECT_EQ(OnDisk(), wasRenamed ? NEW : OLD);
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1);

        EXPECT_TRUE(preferences.Flush());
        EXPECT_EQ(OnDisk(), NEW);
    }
}

TEST_F(PreferencesTest, KillAtAnyStepOfAFlushLeavesTheOldStateOrTheNew) {
    const int callCount = CountCalls();
    for (int fatal = 1; fatal <= callCount; ++fatal) {
        SCOPED_TRACE(fatal);
        folder.Write(FILE_NAME, OLD);
        const auto flushUntilKilled = [&] {
            int calls = 0;
            Preferences preferences(folder.Path(), CallsWithFaults([&] { return ++calls == fatal && raise(SIGKILL); }));
            SetNewState(preferences);
            preferences.Flush();
        };
        EXPECT_EXIT(flushUntilKilled(), testing::KilledBySignal(SIGKILL), "");

        Preferences nextStart(folder.Path());
        EXPECT_TRUE(nextStart.Flush());
        EXPECT_THAT(OnDisk(), AnyOf(OLD, NEW));
    }
}

TEST_F(PreferencesTest, UnusableFolderIsReportedAndValuesLiveInMemory) {
    folder.Write("plain-file", "");
    Preferences preferences(folder.Path() + "/plain-file/saves");
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("Progress is not being saved")));
    preferences.SetInt("coins", 5);
    EXPECT_FALSE(preferences.Flush());
    EXPECT_EQ(preferences.GetInt("coins"), 5);
}

TEST_F(PreferencesTest, SecondGameIsRefusedUntilTheFirstHasEnded) {
    const auto start = [&] { const Preferences second(folder.Path()); };
    {
        const Preferences first(folder.Path());
        EXPECT_THAT(start, testing::ThrowsMessage<std::runtime_error>(HasSubstr("already running")));
    }
    EXPECT_NO_THROW(start());
}

} // namespace
} // namespace Tervallo::Testing
