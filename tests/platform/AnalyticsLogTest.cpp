#include "platform/AnalyticsLog.h"

#include "support/LogCapture.h"
#include "support/TemporaryFolder.h"

#include <gmock/gmock.h>

#include <array>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace Tervallo::Testing {
namespace {

using Platform::AnalyticsLog;
using testing::AllOf;
using testing::ElementsAre;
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
        m_thread.request_stop();
        m_thread.join();
        return {m_wasNeeded, m_received};
    }

private:
    void Rescue(const std::stop_token& stop) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!stop.stop_requested() && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        m_wasNeeded = !stop.stop_requested();
        // A writer that waits is let go by a reader, and then writes and closes its end.
        if (const int pipe = m_wasNeeded ? ::open(m_path.c_str(), O_RDONLY) : -1; pipe >= 0) {
            std::array<char, 256> bytes{};
            for (long count = 0; (count = ::read(pipe, bytes.data(), bytes.size())) > 0;) {
                m_received.append(bytes.data(), static_cast<std::size_t>(count));
            }
            ::close(pipe);
        }
    }

    std::string m_path;
    bool m_wasNeeded = false;
    std::string m_received;
    std::jthread m_thread;
};

TEST(AnalyticsLog, WhatIsNoFileOfItsOwnAtItsNameIsLeftAloneForTheRestOfTheRun) {
    struct Case {
        const char* name;
        const char* says;
        std::function<void(const std::string& path, const std::string& outside)> plant;
    };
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
        const auto planted = std::filesystem::symlink_status(path).type();
        const bool wasOutside = std::filesystem::exists(outside);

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

TEST(AnalyticsLog, FileTooLargeToHalveIsLeftAsItIs) {
    LogCapture log;
    TemporaryFolder folder;
    folder.Write(FILE_NAME, "{}\n");
    const std::string path = folder.Path() + "/" + FILE_NAME;
    std::filesystem::resize_file(path, AnalyticsLog::LARGEST_FILE_READ + 1);

    AnalyticsLog(path).Add(Event(1));
    EXPECT_THAT(log.TakeWarnings(),
                ElementsAre(AllOf(HasSubstr("Analytics events are not being kept"), HasSubstr("more than"))));
    EXPECT_GT(std::filesystem::file_size(path), AnalyticsLog::LARGEST_FILE_READ);
}

} // namespace
} // namespace Tervallo::Testing
