/*
 * Checks that the analytics log keeps to its own file and gives way to the rest of the game when
 * it cannot write. The tests plant links, pipes, folders and full or oversized logs at its path,
 * and swap single system calls, such as write or sync, to fail or to act at a chosen moment.
 * Events carry a number in level, and EventNumbers reads these back to show which lines survived.
 * A log that has given up warns once and writes nothing more until a new AnalyticsLog is made,
 * which stands for the next run.
 */
#include "platform/AnalyticsLog.h"

#include "engine/base/Text.h"
#include "support/FaultyCalls.h"
#include "support/LogCapture.h"
#include "support/TemporaryFolder.h"

#include <gmock/gmock.h>

#include <array>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <thread>
#include <unistd.h>

namespace Tervallo::Testing {
namespace {

using Platform::AnalyticsLog;
using testing::AllOf;
using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::Gt;
using testing::HasSubstr;

constexpr const char* FILE_NAME = "analytics.jsonl";

Json Event(int number) {
    return Json::Object{{"event", "progression_start"}, {"level", number}};
}

/// Should the log wait for a reader of a pipe at the path, this one comes along after a while and reads what it is
/// given, so that the test ends and says so rather than hanging.
class PipeReader {
public:
    explicit PipeReader(std::string path)
        : m_path(std::move(path)), m_thread([this](const std::stop_token& stop) { Rescue(stop); }) {}

    /// Whether a writer had to be let go, and what it wrote.
    std::pair<bool, std::string> Finish() {
        // The two results are read after the join, so they need no lock.
        m_thread.request_stop();
        m_thread.join();
        return {m_wasNeeded, m_received};
    }

private:
    void Rescue(const std::stop_token& stop) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        // Looks for the stop every 10 ms, so a log that does not block costs the test next to
        // nothing, while one that does is rescued after 5 s.
        while (!stop.stop_requested() && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        m_wasNeeded = !stop.stop_requested();
        // A writer that waits is let go by a reader, and then writes and closes its end.
        if (const int pipe = m_wasNeeded ? ::open(m_path.c_str(), O_RDONLY) : -1; pipe >= 0) {
            std::array<char, 256> bytes{};
            // On a pipe, read gives 0 once the last writer has closed its end, which ends the
            // loop.
            for (long count = 0; (count = ::read(pipe, bytes.data(), bytes.size())) > 0;) {
                m_received.append(bytes.data(), static_cast<std::size_t>(count));
            }
            ::close(pipe);
        }
    }

    std::string m_path;
    bool m_wasNeeded = false;
    std::string m_received;
    // Declared last, so that the path and the results exist before the thread starts to use them,
    // and are still there when its destructor joins it.
    std::jthread m_thread;
};

TEST(AnalyticsLog, WhatIsNoFileOfItsOwnAtItsNameIsLeftAloneForTheRestOfTheRun) {
    struct Case {
        const char* name;
        const char* says;
        std::function<void(const std::string& path, const std::string& outside)> plant;
    };
    // The second text is what the warning must say about the thing found. The dangling link checks
    // in addition that the log does not create the file it points to.
    const Case cases[] = {
        {"link to a file outside", "is a link",
         [](const std::string& path, const std::string& outside) { std::filesystem::create_symlink(outside, path); }},
        {"dangling link", "is a link",
         [](const std::string& path, const std::string& outside) {
             std::filesystem::remove(outside);
             std::filesystem::create_symlink(outside, path);
         }},
        {"second name of a file outside", "has another name",
         [](const std::string& path, const std::string& outside) { std::filesystem::create_hard_link(outside, path); }},
        {"pipe", "is a pipe", [](const std::string& path, auto) { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); }},
        {"folder", "is a folder", [](const std::string& path, auto) { std::filesystem::create_directory(path); }},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        LogCapture log;
        TemporaryFolder folder;
        TemporaryFolder elsewhere;
        elsewhere.Write("theirs.txt", "theirs\n");
        const std::string path = folder.Path() + "/" + FILE_NAME;
        const std::string outside = elsewhere.Path() + "/theirs.txt";
        test.plant(path, outside);
        // symlink_status looks at the link itself and not at its target, so a link replaced by a
        // file would be noticed.
        const auto planted = std::filesystem::symlink_status(path).type();
        const bool wasOutside = std::filesystem::exists(outside);

        // Started before the log, because opening a pipe for writing can block the thread that
        // calls Add.
        PipeReader reader(path);
        AnalyticsLog analytics(path);
        analytics.Add(Event(1));
        const auto [wasReaderNeeded, piped] = reader.Finish();
        EXPECT_FALSE(wasReaderNeeded) << "the game waited for a reader";
        EXPECT_EQ(piped, "");
        EXPECT_EQ(std::filesystem::exists(outside), wasOutside);
        EXPECT_EQ(elsewhere.Read("theirs.txt"), wasOutside ? "theirs\n" : "");
        EXPECT_EQ(std::filesystem::symlink_status(path).type(), planted);
        EXPECT_THAT(log.TakeWarnings(), ElementsAre(AllOf(HasSubstr("Analytics events are not being kept"),
                                                          HasSubstr(path), HasSubstr(test.says))));

        // Once it has said so, the game goes on without the log, even where the way is clear again.
        std::filesystem::remove(path);
        analytics.Add(Event(2));
        EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(path)));
        EXPECT_THAT(log.TakeWarnings(), testing::IsEmpty());
    }
}

/// A log that the next event fills: lines of events numbered from 1, and the number of the last.
int FillLog(const TemporaryFolder& folder) {
    std::string lines;
    int number = 0;
    // Stops within 20 bytes of the limit or past it. An event's line is longer than that, so one
    // more carries the log over LARGEST_FILE.
    while (lines.size() + 20 < AnalyticsLog::LARGEST_FILE) {
        lines += Event(++number).Dump() + '\n';
    }
    folder.Write(FILE_NAME, lines);
    return number;
}

/// The numbers of the events in the log. A line that is no event of the log counts as 0.
std::vector<int> EventNumbers(const TemporaryFolder& folder) {
    const std::string lines = folder.Read(FILE_NAME);
    std::vector<int> numbers;
    // Trim takes off the last line break, which would otherwise leave an empty line that counts as
    // 0.
    for (const std::string_view line : Split(Trim(lines), '\n')) {
        try {
            numbers.push_back(Json::Parse(line)["level"].AsInt());
        } catch (const std::exception&) {
            numbers.push_back(0);
        }
    }
    return numbers;
}

/// The bytes in the folder's files.
std::uintmax_t UsedBytes(const TemporaryFolder& folder) {
    std::uintmax_t used = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
        used += entry.file_size();
    }
    return used;
}

// The log is only a record, and the save must find the room that it needs: the lines that do not fit are not written
// at all, not even in part, and the log stops for the run.
TEST(AnalyticsLog, ALineThatTheDiskCannotTakeLeavesTheLogAsItWas) {
    constexpr std::uintmax_t LARGE_DISK = std::uintmax_t{1} << 40U;
    struct Case {
        const char* name;
        std::optional<std::string> log;
        /// The room left on the disk, past what it holds.
        std::uintmax_t room;
        /// A disk whose free room is not all the game's, as under a quota, reports it all the same.
        bool isRoomReported;
    };
    const std::string lines = Event(1).Dump() + '\n' + Event(2).Dump() + '\n';
    // A line needs more than 10 bytes. In the first case it would eat into the room kept for the
    // save, and the reported room tells the log so beforehand. In the second the report promises
    // plenty and the write itself falls short, yet no part of the line may remain. Where there was
    // no log before, not even an empty file may stay.
    const Case cases[] = {
        {"too little room left for the save", lines, AnalyticsLog::ROOM_LEFT_FOR_THE_SAVE + 10, true},
        {"a disk that fills in the middle of the line", lines, 10, false},
        {"no log yet, and a disk that fills in the middle of the line", std::nullopt, 10, false},
        {"no log yet, and no room left for the save", std::nullopt, AnalyticsLog::ROOM_LEFT_FOR_THE_SAVE, true},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        LogCapture log;
        TemporaryFolder folder;
        if (test.log) {
            folder.Write(FILE_NAME, *test.log);
        }
        // The calls follow this variable, so raising it further down frees the disk for them; it
        // has to outlive them.
        std::uintmax_t capacity = UsedBytes(folder) + test.room;
        Files::SystemCalls calls = CallsOnASmallDisk(folder.Path(), capacity);
        if (!test.isRoomReported) {
            // Claims 2^40 free bytes, in blocks of one byte, while writes still stop at the small
            // capacity.
            calls.diskStatus = [](int /*file*/, struct statvfs& disk) {
                disk = {};
                disk.f_frsize = 1;
                disk.f_bavail = LARGE_DISK;
                return 0;
            };
        }
        const std::string path = folder.Path() + "/" + FILE_NAME;

        AnalyticsLog analytics(path, calls);
        analytics.Add(Event(3));
        EXPECT_EQ(std::filesystem::exists(path), test.log.has_value());
        EXPECT_EQ(folder.Read(FILE_NAME), test.log.value_or(""));
        EXPECT_THAT(log.TakeWarnings(),
                    ElementsAre(AllOf(HasSubstr("to leave the room on the disk to the progress"), HasSubstr(path))));
        capacity = LARGE_DISK;
        // There is room now, but this run has given up the log, so 4 must not appear; a new
        // AnalyticsLog takes 5.
        analytics.Add(Event(4));
        EXPECT_EQ(folder.Read(FILE_NAME), test.log.value_or(""));

        // The next run, with room again.
        AnalyticsLog(path, calls).Add(Event(5));
        const std::vector<int> kept = test.log ? std::vector{1, 2, 5} : std::vector{5};
        EXPECT_EQ(EventNumbers(folder), kept);
    }
}

TEST(AnalyticsLog, ALastLineCutShortIsEndedBeforeTheNextEvent) {
    TemporaryFolder folder;
    // Ten characters without a line break, as a kill in the middle of a write could leave them.
    // The break added before event 3 keeps the fragment from spoiling that line too.
    const std::string cut = Event(2).Dump().substr(0, 10);
    folder.Write(FILE_NAME, Event(1).Dump() + '\n' + cut);
    AnalyticsLog(folder.Path() + "/" + FILE_NAME).Add(Event(3));
    EXPECT_EQ(folder.Read(FILE_NAME), Event(1).Dump() + '\n' + cut + '\n' + Event(3).Dump() + '\n');
}

TEST(AnalyticsLog, WhatTakesItsNameBetweenTheAppendAndTheHalvingIsNotRead) {
    struct Case {
        const char* name;
        std::function<void(const std::string& path, const std::string& outside)> plant;
    };
    const Case cases[] = {
        {"link to a file outside",
         [](const std::string& path, const std::string& outside) { std::filesystem::create_symlink(outside, path); }},
        {"dangling link",
         [](const std::string& path, const std::string& outside) {
             std::filesystem::remove(outside);
             std::filesystem::create_symlink(outside, path);
         }},
        {"second name of a file outside",
         [](const std::string& path, const std::string& outside) { std::filesystem::create_hard_link(outside, path); }},
    };
    const std::string theirs = "theirs\ntheirs\ntheirs\n";
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        LogCapture log;
        TemporaryFolder folder;
        TemporaryFolder elsewhere;
        elsewhere.Write("theirs.txt", theirs);
        const std::string path = folder.Path() + "/" + FILE_NAME;
        const std::string outside = elsewhere.Path() + "/theirs.txt";
        const int last = FillLog(folder);
        const bool wasOutside = test.name != std::string_view("dangling link");

        // Planted as soon as the event is in the log, before the log is halved.
        Files::SystemCalls calls = Files::SystemCalls::Real();
        bool isPlanted = false;
        // real takes a copy of the call before it is replaced; without it the wrapper would call
        // itself.
        calls.write = [&, real = calls.write](int file, const void* bytes, std::size_t count) {
            const long result = real(file, bytes, count);
            // exchange returns the old value, so the planting happens once, after the first write,
            // that of the event. The later writes of the halving go through untouched.
            if (!std::exchange(isPlanted, true)) {
                // Removing the path takes away the name, not the file just written to, which is
                // still open.
                std::filesystem::remove(path);
                test.plant(path, outside);
            }
            return result;
        };
        AnalyticsLog analytics(path, calls);
        analytics.Add(Event(last + 1));
        ASSERT_TRUE(isPlanted);

        EXPECT_EQ(elsewhere.Read("theirs.txt"), wasOutside ? theirs : "");
        EXPECT_EQ(std::filesystem::exists(outside), wasOutside);
        // A line of theirs would count as 0. Numbers above 0, with the newest among them, show
        // that the halved log was made from the events and has taken its name back.
        EXPECT_THAT(EventNumbers(folder), AllOf(Each(Gt(0)), Contains(last + 1)));
        EXPECT_LT(folder.Read(FILE_NAME).size(), AnalyticsLog::LARGEST_FILE / 2 + 100);
        EXPECT_THAT(log.TakeWarnings(), testing::IsEmpty());
    }
}

TEST(AnalyticsLog, AHalvedLogWhoseFolderCannotBeSyncedGoesOn) {
    LogCapture log;
    TemporaryFolder folder;
    const std::string path = folder.Path() + "/" + FILE_NAME;
    const int last = FillLog(folder);
    Files::SystemCalls calls = Files::SystemCalls::Real();
    // Fails for folders and passes files on, so the halved file itself can be synced and just its
    // new name in the folder is in doubt.
    calls.sync = [real = calls.sync](int file) {
        struct stat found {};
        if (::fstat(file, &found) == 0 && S_ISDIR(found.st_mode)) {
            errno = EIO;
            return -1;
        }
        return real(file);
    };

    AnalyticsLog analytics(path, calls);
    analytics.Add(Event(last + 1));
    EXPECT_THAT(log.TakeWarnings(), ElementsAre(HasSubstr("may not survive a power cut")));
    // The log is small again, so this event halves nothing and gives no reason to warn.
    analytics.Add(Event(last + 2));
    EXPECT_THAT(log.TakeWarnings(), testing::IsEmpty());
    const std::vector<int> numbers = EventNumbers(folder);
    // Ends the test here if there are fewer, since end()[-2] needs two elements.
    ASSERT_GE(numbers.size(), 2U);
    EXPECT_LT(numbers.size(), static_cast<std::size_t>(last));
    EXPECT_EQ(numbers.end()[-2], last + 1);
    EXPECT_EQ(numbers.back(), last + 2);
}

TEST(AnalyticsLog, FileTooLargeToHalveIsLeftAsItIs) {
    LogCapture log;
    TemporaryFolder folder;
    folder.Write(FILE_NAME, "{}\n");
    const std::string path = folder.Path() + "/" + FILE_NAME;
    // Grows the file with zero bytes to one byte past the limit, which on many file systems takes
    // no room on the disk.
    std::filesystem::resize_file(path, AnalyticsLog::LARGEST_FILE_READ + 1);

    AnalyticsLog(path).Add(Event(1));
    EXPECT_THAT(log.TakeWarnings(),
                ElementsAre(AllOf(HasSubstr("Analytics events are not being kept"), HasSubstr("more than"))));
    EXPECT_GT(std::filesystem::file_size(path), AnalyticsLog::LARGEST_FILE_READ);
}

} // namespace
} // namespace Tervallo::Testing
