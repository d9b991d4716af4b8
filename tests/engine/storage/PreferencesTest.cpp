/*
 * Checks that saved preferences survive failing system calls, kills, damaged files and foreign
 * objects in their folder. A test typically plants a file, opens Preferences on the folder with
 * real or faulty system calls, changes values, flushes, and then compares the file, the folder's
 * entries and the captured log. An open Preferences holds a lock on its folder, so a test must let
 * one go out of scope before it opens the next on the same folder. The log is emptied by each Take
 * call, which is why some results are taken and dropped.
 */
#include "engine/storage/Preferences.h"

#include "support/FaultyCalls.h"
#include "support/LogCapture.h"
#include "support/TemporaryFolder.h"

#include <gmock/gmock.h>

#include <fmt/format.h>

#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <map>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace Tervallo::Testing {
namespace {

using testing::AllOf;
using testing::AnyOf;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr const char* FILE_NAME = "preferences.json";

/// One line that says so, or none.
auto Lines(bool isExpected, const char* text) {
    // The bool becomes the expected size, 0 or 1. Each also holds for an empty list, so the text
    // matters only when a line is expected.
    return AllOf(testing::SizeIs(int{isExpected}), testing::Each(HasSubstr(text)));
}

class PreferencesTest : public testing::Test {
protected:
    // Both states are written just as Dump gives them, compact and with sorted keys, so they can
    // be compared with OnDisk directly.
    static constexpr const char* OLD = R"({"coins":1,"word":"old"})";
    static constexpr const char* NEW = R"({"coins":2,"word":"new"})";

    static void SetNewState(Preferences& preferences) {
        preferences.SetInt("coins", 2);
        preferences.SetString("word", "new");
    }
    // Parsing and dumping again removes the layout: the save itself is written with an indent of 2
    // and a final line break.
    [[nodiscard]] std::string OnDisk() const { return Json::Parse(folder.Read(FILE_NAME)).Dump(); }
    [[nodiscard]] std::vector<std::string> FolderEntries() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
            names.push_back(entry.path().filename());
        }
        // A directory iterator has no specified order. Sorted, the save comes before its
        // ".unreadable-" copies, and expected lists must be in that order.
        std::ranges::sort(names);
        return names;
    }

    /// How many system calls one flush of the new state takes, once the file has been read.
    int CountCalls() {
        int calls = 0;
        bool isCounting = false;
        // The function given to CallsWithFaults is told the name of a system call and answers with
        // the error to fail it with, or with nothing. This one fails nothing and only counts.
        Preferences preferences(folder.Path(), CallsWithFaults([&](auto) {
                                    calls += int{isCounting};
                                    return std::optional<int>();
                                }));
        // Counting starts after the constructor, so the calls for the lock and the first read stay
        // out. The result is copied before the destructor runs, so closing is not counted either.
        isCounting = true;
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
        // Set after the flush and never flushed: the destructor must not save it, as the check on
        // "late" below shows.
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
    // None of these is a whole number within the range of an int: an object, a fraction, a number
    // above 32 bits and a text.
    for (const char* key : {"future", "half", "huge", "text"}) {
        EXPECT_EQ(preferences.GetInt(key, 42), 42) << key;
    }
    EXPECT_EQ(preferences.GetString("number", "none"), "none");
    preferences.Flush();
    // Nothing was set, so the flush must carry over even the members that the getters could not
    // use.
    EXPECT_EQ(OnDisk(), members);
}

TEST_F(PreferencesTest, DamagedFileIsSetAsideAndGivesWhatItCan) {
    // A member is salvaged only if it is whole. The 12 at the end of the cut file is dropped,
    // since more digits may have followed; 1e999 is beyond a double; and z is still found behind
    // 100000 brackets that never close.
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
        Preferences preferences(folder.Path());
        // The folder is not emptied between the cases, so the kept copies pile up and the case
        // with number 3 gets the name ending in ".unreadable-3".
        const std::string keptName = fmt::format("{}.unreadable-{}", FILE_NAME, number);
        EXPECT_THAT(log.TakeWarnings(), ElementsAre(HasSubstr("damaged")));
        // The earlier cases left number - 1 copies, and the save makes it number: opening a
        // damaged file has not copied it yet. The flush below does that.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), number);
        EXPECT_TRUE(preferences.Flush());
        EXPECT_EQ(OnDisk(), salvaged);
        EXPECT_EQ(folder.Read(keptName), damaged);
        EXPECT_THAT(log.TakeWarnings(), ElementsAre(HasSubstr(keptName)));
    }
}

// The player may have asked for their data to be deleted, which freezes the preferences once they are made: until then
// nothing is written, and while frozen, the damaged file is neither copied nor replaced.
TEST_F(PreferencesTest, ADamagedFileStaysAsItIsUntilAFlushReplacesIt) {
    const std::string damaged = R"({"coins": 1, "word": "old", "cut)";
    folder.Write(FILE_NAME, damaged);
    {
        Preferences preferences(folder.Path());
        // Frozen preferences still read the salvaged values and take new ones in memory, but Flush
        // returns false and touches nothing on the disk.
        preferences.SetFrozen(true);
        preferences.SetInt("coins", 2);
        EXPECT_FALSE(preferences.Flush());
        EXPECT_EQ(preferences.GetString("word"), "old");
    }
    // The frozen run has left neither a copy nor a draft, so the next run starts from the same
    // damaged file.
    EXPECT_THAT(FolderEntries(), ElementsAre(FILE_NAME));
    EXPECT_EQ(folder.Read(FILE_NAME), damaged);

    Preferences preferences(folder.Path());
    preferences.SetInt("coins", 2);
    EXPECT_TRUE(preferences.Flush());
    EXPECT_EQ(OnDisk(), R"({"coins":2,"word":"old"})");
    EXPECT_EQ(folder.Read(std::string(FILE_NAME) + ".unreadable-1"), damaged);
}

// What the player deletes is not kept: a copy of the damaged save would hold the progress that they deleted. The game's
// developer page deletes the save while frozen too, during a request for the deletion of the player's data.
TEST_F(PreferencesTest, ADeletedDamagedSaveKeepsNoCopy) {
    for (const bool isFrozen : {false, true}) {
        SCOPED_TRACE(isFrozen ? "frozen" : "not frozen");
        std::filesystem::remove_all(folder.Path());
        folder.Write(FILE_NAME, R"({"coins": 90, "cut)");
        Preferences preferences(folder.Path());
        preferences.SetFrozen(isFrozen);
        // Deleting everything also lifts the duty to keep the damaged file, so the flush replaces
        // it without a copy, frozen or not.
        preferences.DeleteAll();
        EXPECT_TRUE(preferences.FlushEvenIfFrozen());
        EXPECT_THAT(FolderEntries(), ElementsAre(FILE_NAME));
        EXPECT_EQ(OnDisk(), "{}");
        log.TakeWarnings();
    }
}

// Where the file system has no second names, what could not be read is copied, in a replacement of its own. The folder
// is synced again by the save's replacement that follows, which must still come.
TEST_F(PreferencesTest, ACopyWhoseFolderCouldNotBeSyncedStillLetsTheSaveReplaceTheFile) {
    const std::string kept = std::string(FILE_NAME) + ".unreadable-1";
    const std::pair<const char*, std::string> founds[] = {
        {"a damaged file", R"({"coins": 1, "word": "new", "cut)"},
        {"a value that could not be read", R"({"coins": "one", "word": "new"})"},
    };
    for (const auto& [name, found] : founds) {
        SCOPED_TRACE(name);
        std::filesystem::remove_all(folder.Path());
        folder.Write(FILE_NAME, found);
        Files::SystemCalls calls = Files::SystemCalls::Real();
        // A hard link would keep the file without a replacement of its own. Refusing it forces the
        // written copy, whose folder sync is then the first of the two.
        calls.link = [](const char*, const char*) {
            errno = EPERM;
            return -1;
        };
        // The closure may be copied along with the calls, and the shared pointer lets the copies
        // count together. It also allows counting in a lambda that is not mutable.
        calls.sync = [folderSyncs = std::make_shared<int>(0)](int file) {
            struct stat status {};
            // The counter is reached only for folders, because && stops at a plain file. So the
            // first folder sync fails, which is the copy's, and the syncs of files go through.
            if (::fstat(file, &status) == 0 && S_ISDIR(status.st_mode) && ++*folderSyncs == 1) {
                errno = EIO;
                return -1;
            }
            return ::fsync(file);
        };
        {
            Preferences preferences(folder.Path(), calls);
            SetNewState(preferences);
            EXPECT_TRUE(preferences.Flush());
        }
        // The save's own folder sync succeeded, and it covers the copy's new name as well, so
        // there is nothing to warn about.
        EXPECT_THAT(log.TakeWarnings(), testing::Not(testing::Contains(HasSubstr("may not survive a power cut"))));
        ASSERT_NE(folder.Read(FILE_NAME), found) << "the save was not replaced";
        EXPECT_EQ(OnDisk(), NEW);
        EXPECT_EQ(folder.Read(kept), found);
    }
}

TEST_F(PreferencesTest, EachFailedStepLeavesAWholeFileAndTheNextFlushTriesAgain) {
    // The last call closes the folder, when everything is on the disk already.
    const int checkedCalls = CountCalls() - 1;
    // Guards the loop below: with too few calls counted, it would check hardly anything and still
    // pass.
    ASSERT_GE(checkedCalls, 8);
    for (int failing = 1; failing <= checkedCalls; ++failing) {
        SCOPED_TRACE(failing);
        folder.Write(FILE_NAME, OLD);
        int calls = 0;
        bool isArmed = false;
        Preferences preferences(folder.Path(), CallsWithFaults([&](auto) {
                                    // While not armed, && stops before the count, so call 1 is the
                                    // first of the flush and not of the constructor. Just one call
                                    // fails, which leaves the second flush undisturbed.
                                    return isArmed && ++calls == failing ? std::optional(ENOSPC) : std::nullopt;
                                }));
        isArmed = true;
        SetNewState(preferences);

        // Opening and syncing the folder come after the new file has its name.
        const bool wasRenamed = failing > checkedCalls - 2;
        // Were there 8 checked calls, failures 1 to 6 would leave the old state, and 7 and 8 the
        // new one. A failure after the rename still counts as saved and brings only a warning.
        EXPECT_EQ(preferences.Flush(), wasRenamed);
        if (wasRenamed) {
            EXPECT_THAT(log.TakeWarnings(), ElementsAre(HasSubstr("The last save may not survive a power cut")));
        } else {
            EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("Progress is not being saved")));
        }
        EXPECT_EQ(OnDisk(), wasRenamed ? NEW : OLD);
        // A failed flush must also clear away its draft, or there would be two entries.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1);

        EXPECT_TRUE(preferences.Flush());
        EXPECT_EQ(OnDisk(), NEW);
    }
}

TEST_F(PreferencesTest, KillAtAnyStepOfAFlushLeavesTheOldStateOrTheNew) {
    // Unlike in the test above, the last call is included: a kill must do no harm there either.
    const int callCount = CountCalls();
    for (int fatal = 1; fatal <= callCount; ++fatal) {
        SCOPED_TRACE(fatal);
        folder.Write(FILE_NAME, OLD);
        const auto flushUntilKilled = [&] {
            int calls = 0;
            bool isArmed = false;
            Preferences preferences(folder.Path(), CallsWithFaults([&](auto) {
                                        // raise does not return from SIGKILL, so the EIO is never
                                        // used; it only gives both branches a type.
                                        return isArmed && ++calls == fatal && raise(SIGKILL) ? std::optional(EIO)
                                                                                             : std::nullopt;
                                    }));
            isArmed = true;
            SetNewState(preferences);
            preferences.Flush();
        };
        // The statement runs in a child process, so the signal ends that one and the test goes on
        // with the folder as the child left it.
        EXPECT_EXIT(flushUntilKilled(), testing::KilledBySignal(SIGKILL), "");

        // This start may find a left-over draft, and it must not be refused because of a lock that
        // the killed process held.
        Preferences nextStart(folder.Path());
        EXPECT_TRUE(nextStart.Flush());
        EXPECT_THAT(OnDisk(), AnyOf(OLD, NEW));
    }
}

TEST_F(PreferencesTest, UnusableFolderIsReportedAndValuesLiveInMemory) {
    // A plain file stands where a parent folder is needed, so the folder cannot be made. The
    // constructor reports this and does not throw.
    folder.Write("plain-file", "");
    Preferences preferences(folder.Path() + "/plain-file/saves");
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("Progress is not being saved")));
    preferences.SetInt("coins", 5);
    EXPECT_FALSE(preferences.Flush());
    EXPECT_EQ(preferences.GetInt("coins"), 5);
}

// A first game that does not write its save would still have a second write beside it, and undo what it did.
TEST_F(PreferencesTest, SecondGameIsRefusedUntilTheFirstHasEnded) {
    const std::string path = folder.Path() + "/" + FILE_NAME;
    struct FirstGame {
        const char* name;
        /// What stands at the save's name.
        std::function<void()> plant;
        Files::SystemCalls calls;
    };
    const auto save = [&] { folder.Write(FILE_NAME, OLD); };
    const FirstGame firstGames[] = {
        {"a readable save", save, Files::SystemCalls::Real()},
        {"a save that cannot be read", save, CallsWithFaults([opens = 0](std::string_view call) mutable {
             // The first open is for the lock and the second for the save. Failing only the second
             // gives a game that holds the lock but could not read its save.
             return call == "open" && ++opens == 2 ? std::optional(EACCES) : std::nullopt;
         })},
        {"something that is no save", [&] { std::filesystem::create_directory(path); }, Files::SystemCalls::Real()},
    };
    // The second game ends at once, so when it is let in, it releases the lock again before the
    // next case.
    const auto start = [&] { const Preferences second(folder.Path()); };
    for (const auto& [name, plant, calls] : firstGames) {
        SCOPED_TRACE(name);
        std::filesystem::remove_all(path);
        plant();
        {
            // Has to live until the end of this block, because its lock is what both checks run
            // into.
            const Preferences first(folder.Path(), calls);
            log.TakeErrors();
            EXPECT_THAT(start, testing::ThrowsMessage<std::runtime_error>(HasSubstr("already running")));
            // The same refusal without creating any preferences.
            EXPECT_THAT([&] { Preferences::RefuseIfInUse(folder.Path()); },
                        testing::ThrowsMessage<std::runtime_error>(HasSubstr("already running")));
        }
        // The first game has ended with the block above, so its lock no longer stands in the way.
        // What is no save is not a reason to refuse: it only logs errors, which are dropped below.
        EXPECT_NO_THROW(start());
        log.TakeErrors();
    }
}

TEST_F(PreferencesTest, AFailedReadLeavesTheFileAsItIsForTheNextStart) {
    // Unsaved means that the file could not be read and this run writes nothing. ReadUnlocked
    // means that the folder could not be locked: the run reads and saves as usual, but warns.
    enum Outcome { Unsaved, Read, ReadUnlocked };
    struct Case {
        std::string_view call;
        int nth;
        int error;
        Outcome outcome;
    };
    // The first open is the folder's, for the lock; the second is the file's. The second read finds the end.
    const Case cases[] = {
        {"open", 1, EMFILE, Unsaved},      {"open", 2, EACCES, Unsaved},     {"open", 2, EIO, Unsaved},
        {"open", 2, EMFILE, Unsaved},      {"status", 1, EIO, Unsaved},      {"read", 1, EIO, Unsaved},
        {"read", 2, EIO, Unsaved},         {"open", 1, EINTR, Read},         {"open", 2, EINTR, Read},
        {"read", 1, EINTR, Read},          {"read", 2, EINTR, Read},         {"lock", 1, EINTR, Read},
        {"lock", 1, ENOLCK, ReadUnlocked}, {"statusAt", 1, EACCES, Unsaved}, {"statusAt", 1, EINTR, Read},
    };
    for (const auto& [call, nth, error, outcome] : cases) {
        SCOPED_TRACE(fmt::format("{} {} {}", call, nth, std::strerror(error)));
        folder.Write(FILE_NAME, OLD);
        {
            std::map<std::string_view, int> counts;
            Preferences preferences(folder.Path(), CallsWithFaults([&](std::string_view name) {
                                        // Only calls of the case's name are counted. The count
                                        // passes nth just once, so a repeated call reaches the
                                        // real system.
                                        return name == call && ++counts[name] == nth ? std::optional(error)
                                                                                     : std::nullopt;
                                    }));
            EXPECT_EQ(preferences.GetInt("coins"), outcome == Unsaved ? 0 : 1);
            EXPECT_THAT(log.TakeErrors(), Lines(outcome == Unsaved, "Progress is not being saved"));
            EXPECT_THAT(log.TakeWarnings(), Lines(outcome == ReadUnlocked, "cannot be locked"));
            SetNewState(preferences);
            // The fault is long over by now, but a run that could not read the save must not
            // replace it, as it would wipe progress it has never seen.
            EXPECT_EQ(preferences.Flush(), outcome != Unsaved);
            // Compares the raw bytes: an unsaved file must not even be laid out anew.
            EXPECT_EQ(folder.Read(FILE_NAME), outcome == Unsaved ? OLD : Json::Parse(NEW).Dump(2) + '\n');
            EXPECT_THAT(FolderEntries(), ElementsAre(FILE_NAME));
        }
        // The temporary takes the lock only after the block above has released it, and gives it
        // back at the end of this statement.
        EXPECT_EQ(Preferences(folder.Path()).GetString("word"), outcome == Unsaved ? "old" : "new");
    }
}

TEST_F(PreferencesTest, WhatCannotBeASaveIsNotReadAndStaysAsItIs) {
    const std::string path = folder.Path() + "/" + FILE_NAME;
    const std::function<void()> makeCases[] = {
        [&] { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); },
        [&] { std::filesystem::create_directory(path); },
        [&] { std::filesystem::create_symlink("/dev/null", path); },
        [&] { std::filesystem::resize_file(path, std::size_t{17} << 20U); },
    };
    for (int number = 0; number < std::ssize(makeCases); ++number) {
        SCOPED_TRACE(number);
        folder.Write(FILE_NAME, OLD);
        std::filesystem::remove(path);
        // resize_file needs an existing file, so the last case starts from an empty one and grows
        // it to 17 MiB.
        if (number == 3) {
            folder.Write(FILE_NAME, "");
        }
        makeCases[number]();
        // symlink_status does not follow links, so the third case is seen as a link and not as the
        // device behind it.
        const auto before = std::filesystem::symlink_status(path).type();
        // Should the pipe be opened to wait for a writer, this one comes along and ends the wait.
        std::jthread writer([&](const std::stop_token& stop) {
            for (auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(3);
                 !stop.stop_requested() && std::chrono::steady_clock::now() < deadline;) {
                // With O_NONBLOCK, opening a pipe for writing fails at once while no reader has it
                // open. It succeeds only when a reader is there to be let go.
                if (const int pipe = ::open(path.c_str(), O_WRONLY | O_NONBLOCK); pipe >= 0) {
                    EXPECT_EQ(::write(pipe, "{}", 2), 2);
                    ::close(pipe);
                    return;
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            }
        });
        {
            // Not even opened: opening a device can itself do something, such as rewind a tape.
            std::vector<std::string> opened;
            Files::SystemCalls calls = Files::SystemCalls::Real();
            calls.open = [&, real = calls.open](const char* name, int flags) {
                opened.emplace_back(name);
                return real(name, flags);
            };
            Preferences preferences(folder.Path(), calls);
            // The constructor has returned, so nothing waits on the pipe any more and the writer
            // can end.
            writer.request_stop();
            EXPECT_THAT(opened, testing::Not(testing::Contains(path)));
            EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("Progress is not being saved")));
            SetNewState(preferences);
            // What stands at the save's name was refused at the start, so the flush must not
            // replace it either.
            EXPECT_FALSE(preferences.Flush());
        }
        EXPECT_EQ(std::filesystem::symlink_status(path).type(), before);
        EXPECT_THAT(FolderEntries(), ElementsAre(FILE_NAME));
        // One of the cases leaves a directory, which remove_all takes as well.
        std::filesystem::remove_all(path);
    }
}

TEST_F(PreferencesTest, ADamagedFileKeepsItsNameUntilTheSalvagedStateReplacesIt) {
    const std::string damaged = R"({"coins": 1, "word": "old", "cut)";
    const std::string kept = std::string(FILE_NAME) + ".unreadable-1";
    // The calls that fail, whether the salvaged state takes the save's name, and what the folder
    // then holds, in sorted order.
    struct Case {
        std::initializer_list<std::string_view> failing;
        bool isReplaced;
        std::vector<std::string> entries;
    };
    // A hard link needs no write, so a full disk stops the save but not the keeping. Only when
    // link and write both fail is there no second name, and the damaged file must then stay in
    // place.
    const Case cases[] = {
        {{}, true, {FILE_NAME, kept}},
        // A file system without hard links gets a copy.
        {{"link"}, true, {FILE_NAME, kept}},
        {{"write"}, false, {FILE_NAME, kept}},
        {{"link", "write"}, false, {FILE_NAME}},
    };
    for (const auto& [failing, isReplaced, entries] : cases) {
        SCOPED_TRACE(fmt::format("{}", fmt::join(failing, " ")));
        std::filesystem::remove_all(folder.Path());
        folder.Write(FILE_NAME, damaged);
        {
            Preferences preferences(folder.Path(), CallsWithFaults(FullDiskFor(failing)));
            EXPECT_EQ(preferences.GetInt("coins"), 1);
            preferences.SetInt("coins", 2);
            // A failing link alone does not stop the save, because the copy is written instead.
            const bool isSaving = std::ranges::find(failing, "write") == failing.end();
            EXPECT_EQ(preferences.Flush(), isSaving);
            EXPECT_THAT(log.TakeErrors(), Lines(!isSaving, "Progress is not being saved"));
            // Once the damaged file could not be kept, nothing may replace it.
            EXPECT_EQ(preferences.Flush(), isSaving);
            log.TakeErrors();
            log.TakeWarnings();
        }
        if (isReplaced) {
            EXPECT_EQ(OnDisk(), R"({"coins":2,"word":"old"})");
        } else {
            EXPECT_EQ(folder.Read(FILE_NAME), damaged);
        }
        EXPECT_THAT(FolderEntries(), testing::ElementsAreArray(entries));
        if (entries.size() > 1) {
            EXPECT_EQ(folder.Read(kept), damaged);
        }
    }
    // The next start salvages the same file again.
    Preferences nextStart(folder.Path());
    // The last case left the damaged file under its own name, so its whole members can be read
    // from it once more.
    EXPECT_EQ(nextStart.GetString("word"), "old");
    EXPECT_TRUE(nextStart.Flush());
    EXPECT_THAT(log.TakeWarnings(), ElementsAre(HasSubstr("damaged"), HasSubstr(kept)));
}

TEST_F(PreferencesTest, ADamagedFileOnADiskThatStaysFullIsKeptOnce) {
    const std::string damaged = R"({"coins": 1, "cut)";
    const std::string first = std::string(FILE_NAME) + ".unreadable-1";
    const std::string second = std::string(FILE_NAME) + ".unreadable-2";
    const std::string path = folder.Path() + "/" + FILE_NAME;
    struct Case {
        const char* name;
        std::function<void()> plant;
        std::vector<std::string> entries;
        std::string keptName;
    };
    // A file counts as kept if any numbered name holds the same bytes, not just the first. Other
    // bytes under a name push the new copy to the next number. A link to the save does not count,
    // for it would show the new state as soon as the save is replaced.
    const Case cases[] = {
        {"nothing kept yet", [] {}, {FILE_NAME, first}, first},
        {"a copy from a start without hard links", [&] { folder.Write(first, damaged); }, {FILE_NAME, first}, first},
        {"a copy after a name that the player removed",
         [&] { folder.Write(second, damaged); },
         {FILE_NAME, second},
         second},
        {"an older damaged file", [&] { folder.Write(first, R"({"older)"); }, {FILE_NAME, first, second}, second},
        {"a link to the save, which keeps nothing",
         [&] { std::filesystem::create_symlink(FILE_NAME, folder.Path() + "/" + first); },
         {FILE_NAME, first, second},
         second},
    };
    for (const auto& [name, plant, entries, keptName] : cases) {
        SCOPED_TRACE(name);
        std::filesystem::remove_all(folder.Path());
        folder.Write(FILE_NAME, damaged);
        plant();
        // Each start stands for a new run on the full disk. Without the comparison with earlier
        // copies, three starts would leave three of them.
        for (int start = 1; start <= 3; ++start) {
            Preferences preferences(folder.Path(), CallsWithFaults(FullDiskFor({"write"})));
            EXPECT_FALSE(preferences.Flush());
            // The warning names the copy at each start, even when an earlier one already made it.
            EXPECT_THAT(log.TakeWarnings(), ElementsAre(HasSubstr("damaged"), HasSubstr(keptName)));
            log.TakeErrors();
        }
        EXPECT_EQ(folder.Read(FILE_NAME), damaged);
        EXPECT_THAT(FolderEntries(), testing::ElementsAreArray(entries));
        EXPECT_EQ(folder.Read(keptName), damaged);

        // With room on the disk again, the salvaged state takes the file's place.
        EXPECT_TRUE(Preferences(folder.Path()).Flush());
        EXPECT_THAT(log.TakeWarnings(), ElementsAre(HasSubstr("damaged"), HasSubstr(keptName)));
        EXPECT_EQ(OnDisk(), R"({"coins":1})");
        EXPECT_THAT(FolderEntries(), testing::ElementsAreArray(entries));
        EXPECT_EQ(std::filesystem::symlink_status(path).type(), std::filesystem::file_type::regular);
    }
}

TEST_F(PreferencesTest, OnlyAValueAsTheFileHeldItIsKept) {
    struct Case {
        const char* name;
        // Empty for a first run, which has no file yet.
        std::optional<std::string> file;
        std::function<void(Preferences&)> change;
        bool isKept;
    };
    // A copy is made when a value from the file gives way to one of another kind, as when the
    // number 1 becomes the text "one", or when it is of no kind the getters read, such as 0.5. A
    // value set in this run is not the file's any more, even if its owner then asks to keep it.
    const Case cases[] = {
        {"set in this run and read as another kind", std::nullopt,
         [](Preferences& preferences) {
             preferences.SetInt("k", 1);
             EXPECT_EQ(preferences.GetString("k", "none"), "none");
             preferences.SetInt("k", 2);
         },
         false},
        {"set in this run, then kept by its owner", R"({"k":1})",
         [](Preferences& preferences) {
             preferences.SetInt("k", 2);
             preferences.KeepBeforeReplacing("k");
             preferences.SetInt("k", 3);
         },
         false},
        {"read fine and replaced by the same kind", R"({"k":"x"})",
         [](Preferences& preferences) { preferences.SetString("k", "y"); }, false},
        {"replaced by another kind", R"({"k":1})", [](Preferences& preferences) { preferences.SetString("k", "one"); },
         true},
        {"of no kind the game reads, replaced", R"({"k":0.5})",
         [](Preferences& preferences) { preferences.SetInt("k", 1); }, true},
    };
    const std::string kept = std::string(FILE_NAME) + ".unreadable-1";
    for (const auto& [name, file, change, isKept] : cases) {
        SCOPED_TRACE(name);
        std::filesystem::remove_all(folder.Path());
        if (file) {
            folder.Write(FILE_NAME, *file);
        }
        Preferences preferences(folder.Path());
        change(preferences);
        EXPECT_TRUE(preferences.Flush());
        if (isKept) {
            // The whole file is kept, not only the value in question.
            EXPECT_EQ(folder.Read(kept), *file);
            EXPECT_THAT(log.TakeWarnings(), ElementsAre(AllOf(HasSubstr("saved k could"), HasSubstr(kept))));
        } else {
            EXPECT_THAT(FolderEntries(), ElementsAre(FILE_NAME));
            EXPECT_THAT(log.TakeWarnings(), testing::IsEmpty());
        }
    }
}

TEST_F(PreferencesTest, WhatIsPlantedAtTheDraftsNameIsNeitherFollowedNorWrittenInto) {
    const TemporaryFolder elsewhere;
    const std::string theirs = elsewhere.Path() + "/theirs";
    const std::string missing = elsewhere.Path() + "/missing";
    const std::string damaged = R"({"coins": 1, "cut)";
    const std::string kept = std::string(FILE_NAME) + ".unreadable-1";
    // Written into, the links would change the foreign file or create the one that does not exist,
    // and the hard link would change the foreign file under its other name.
    const std::pair<const char*, std::function<void(const std::string&)>> plants[] = {
        {"link", [&](const std::string& draft) { std::filesystem::create_symlink(theirs, draft); }},
        {"dangling link", [&](const std::string& draft) { std::filesystem::create_symlink(missing, draft); }},
        {"another name of their file",
         [&](const std::string& draft) { std::filesystem::create_hard_link(theirs, draft); }},
    };
    for (const auto& [plantName, plant] : plants) {
        // The save's own draft, and that of the copy of a damaged file where the file system has no hard links.
        for (const bool isDamaged : {false, true}) {
            SCOPED_TRACE(fmt::format("{}, {}", plantName, isDamaged ? "kept copy" : "save"));
            std::filesystem::remove_all(folder.Path());
            folder.Write(FILE_NAME, isDamaged ? damaged : OLD);
            elsewhere.Write("theirs", "not the game's");
            // A draft is named after the file it will become, with ".new" added, so the copy's
            // draft is "preferences.json.unreadable-1.new".
            plant(folder.Path() + "/" + (isDamaged ? kept : FILE_NAME) + ".new");
            {
                // Without hard links the copy is written through a draft of its own, which is the
                // one planted in the second round.
                Preferences preferences(folder.Path(), CallsWithFaults(FullDiskFor({"link"})));
                SetNewState(preferences);
                EXPECT_TRUE(preferences.Flush());
            }
            EXPECT_EQ(OnDisk(), NEW);
            // Had the planted link been renamed instead of a new file, the save would now be a
            // link.
            EXPECT_EQ(std::filesystem::symlink_status(folder.Path() + "/" + FILE_NAME).type(),
                      std::filesystem::file_type::regular);
            EXPECT_EQ(elsewhere.Read("theirs"), "not the game's");
            EXPECT_FALSE(std::filesystem::exists(missing));
            if (isDamaged) {
                EXPECT_EQ(folder.Read(kept), damaged);
                EXPECT_THAT(FolderEntries(), ElementsAre(FILE_NAME, kept));
            } else {
                EXPECT_THAT(FolderEntries(), ElementsAre(FILE_NAME));
            }
            log.TakeWarnings();
        }
    }
}

// Between the removal of an old draft and the creation of the new one, another can put something at the draft's name.
TEST_F(PreferencesTest, WhatIsPlantedAfterTheOldDraftIsRemovedIsNeitherFollowedNorWrittenInto) {
    const TemporaryFolder elsewhere;
    const std::string theirs = elsewhere.Path() + "/theirs";
    const std::string draft = folder.Path() + "/" + FILE_NAME + ".new";
    const std::pair<const char*, std::function<void()>> plants[] = {
        {"a link", [&] { std::filesystem::create_symlink(theirs, draft); }},
        // Opened by its name, it is their file, and the rename would make it the save.
        {"another name of their file", [&] { std::filesystem::create_hard_link(theirs, draft); }},
    };
    for (const auto& [name, plant] : plants) {
        SCOPED_TRACE(name);
        std::filesystem::remove_all(folder.Path());
        folder.Write(FILE_NAME, OLD);
        elsewhere.Write("theirs", "not the game's");
        Files::SystemCalls calls = Files::SystemCalls::Real();
        bool isPlanted = false;
        calls.unlink = [&](const char* path) {
            const int result = ::unlink(path);
            // Plants only after the first removal of the draft. The exchange sets the flag at the
            // same time, so the second flush finds the name free once it has removed the planted
            // entry.
            if (path == draft && !std::exchange(isPlanted, true)) {
                plant();
            }
            return result;
        };
        Preferences preferences(folder.Path(), calls);
        SetNewState(preferences);
        // The draft must be created as a new file, so a name that is taken again fails the flush
        // instead of being opened.
        EXPECT_FALSE(preferences.Flush());
        EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr(draft)));
        EXPECT_EQ(elsewhere.Read("theirs"), "not the game's");
        EXPECT_EQ(OnDisk(), Json::Parse(OLD).Dump());
        // symlink_status looks at the entry itself. The failed flush leaves it alone, since it did
        // not create it; the next flush removes it as an old draft.
        EXPECT_TRUE(std::filesystem::exists(std::filesystem::symlink_status(draft))) << "not ours to remove";

        EXPECT_TRUE(preferences.Flush());
        EXPECT_EQ(OnDisk(), NEW);
        EXPECT_EQ(elsewhere.Read("theirs"), "not the game's");
    }
}

TEST_F(PreferencesTest, AValueThatCouldNotBeReadIsKeptOnceBeforeItIsReplaced) {
    const std::string original = R"({"a": "unreadable", "b": "unreadable too", "c": 1})";
    const std::string kept = std::string(FILE_NAME) + ".unreadable-1";
    folder.Write(FILE_NAME, original);
    {
        Preferences preferences(folder.Path());
        preferences.KeepBeforeReplacing("b");
        // Deleting is not replacing: b goes without a copy although it was marked to be kept.
        // Together with c, which stays a number, this lets the first flush make no copy.
        preferences.DeleteKey("b");
        // An owner that reads a number gets the fallback, and later writes a number over the text.
        EXPECT_EQ(preferences.GetInt("a", 7), 7);
        preferences.SetInt("c", 2);
        EXPECT_TRUE(preferences.Flush());
        EXPECT_THAT(FolderEntries(), ElementsAre(FILE_NAME));

        preferences.SetInt("a", 8);
        EXPECT_TRUE(preferences.Flush());
        // The copy has the text as this run found it, with b and the old c, although both changed
        // before an earlier flush.
        EXPECT_EQ(folder.Read(kept), original);
        EXPECT_THAT(log.TakeWarnings(), ElementsAre(AllOf(HasSubstr("saved a could"), HasSubstr(kept))));
        // The 8 that this replaces is the run's own value, so there is no second copy.
        preferences.SetInt("a", 9);
        EXPECT_TRUE(preferences.Flush());
        EXPECT_THAT(FolderEntries(), ElementsAre(FILE_NAME, kept));
    }
    // What cannot be kept is not replaced.
    folder.Write(FILE_NAME, original);
    // An equal copy from above would count as kept already, and the full disk would then not be
    // put to the test.
    std::filesystem::remove(folder.Path() + "/" + kept);
    bool isDiskFull = false;
    Preferences preferences(folder.Path(), CallsWithFaults([&](std::string_view call) {
                                return isDiskFull && call == "write" ? std::optional(ENOSPC) : std::nullopt;
                            }));
    // Text replaced by text is the same kind and would not be kept by itself. The owner, which
    // could not make sense of it, asks for it here.
    preferences.KeepBeforeReplacing("a");
    preferences.SetString("a", "new");
    isDiskFull = true;
    EXPECT_FALSE(preferences.Flush());
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("not being saved")));
    EXPECT_EQ(folder.Read(FILE_NAME), original);
    // Links work here, yet there is no copy, unlike for a damaged file: with write failing, the
    // copy cannot be made, and the save has to stay as it was.
    EXPECT_THAT(FolderEntries(), ElementsAre(FILE_NAME));
}

TEST_F(PreferencesTest, AValueKeptByARunWhoseSaveFailedIsNotKeptAgain) {
    const std::string original = R"({"a": "unreadable"})";
    const std::string kept = std::string(FILE_NAME) + ".unreadable-1";
    folder.Write(FILE_NAME, original);
    for (int run = 1; run <= 3; ++run) {
        SCOPED_TRACE(run);
        // The copy takes its name, and then the disk is full for the save itself.
        Files::SystemCalls calls = Files::SystemCalls::Real();
        calls.rename = [](const char* from, const char* to) {
            errno = ENOSPC;
            // Only the save's path ends in the plain name; the copy's ends in ".unreadable-1" and
            // is renamed as usual. Setting errno beforehand does no harm, as it counts only where
            // -1 is returned.
            return std::string_view(to).ends_with(FILE_NAME) ? -1 : std::rename(from, to);
        };
        Preferences preferences(folder.Path(), calls);
        preferences.KeepBeforeReplacing("a");
        preferences.SetString("a", "new");
        EXPECT_FALSE(preferences.Flush());
        // Each run names the same copy. The second and third find the bytes already kept and make
        // no ".unreadable-2".
        EXPECT_THAT(log.TakeWarnings(), ElementsAre(HasSubstr(kept)));
        log.TakeErrors();
    }
    EXPECT_EQ(folder.Read(FILE_NAME), original);
    EXPECT_EQ(folder.Read(kept), original);
    EXPECT_THAT(FolderEntries(), ElementsAre(FILE_NAME, kept));
}

} // namespace
} // namespace Tervallo::Testing
